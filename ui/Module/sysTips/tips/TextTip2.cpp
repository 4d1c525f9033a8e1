#include "ui/Module/sysTips/tips/TextTip2.h"

#include "core/GameBase/LayerMgr/LayerMgr.h"

namespace Module::sysTips::tips {

TextTip2& TextTip2::getInstance() {
    if (!sInstance) sInstance = std::make_shared<TextTip2>();
    return *sInstance;
}

void TextTip2::resetInstance() {
    using GameBase::LayerMgr::LayerMgr;
    if (sInstance && sInstance->isShown()) LayerMgr::TipsLayer->removeChild(sInstance->_skin.get());
    sInstance.reset();
}

TextTip2::TextTip2() { setUiRPath(LAYOUT); }

void TextTip2::showTip(const std::string& title, const std::string& content) {
    m_title = title;
    m_content = content;
    Banner::showTip();
}

void TextTip2::fillLabels() {
    setLabel(TITLE_LABEL, m_title);
    setLabel(CONTENT_LABEL, m_content);
}

}  // namespace Module::sysTips::tips
