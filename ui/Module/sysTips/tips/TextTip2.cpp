/*
 * Stores the two texts and leaves the showing to Banner. They are stored before Banner::showTip
 * runs, because fillLabels reads them from the members and not from arguments.
 */
#include "ui/Module/sysTips/tips/TextTip2.h"

#include "core/GameBase/LayerMgr/LayerMgr.h"

namespace Module::sysTips::tips {

void TextTip2::endSingleton() {
    using GameBase::LayerMgr::LayerMgr;
    if (isShown()) LayerMgr::TipsLayer->removeChild(_skin.get());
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
