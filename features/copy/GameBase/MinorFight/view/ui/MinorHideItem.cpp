#include "features/copy/GameBase/MinorFight/view/ui/MinorHideItem.h"

#include <utility>

#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "battle/Module/Copy/Hide/model/HideVo.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"

namespace GameBase::MinorFight::view::ui {

using Module::Copy::Hide::model::HideVo;

MinorHideItem::MinorHideItem(std::shared_ptr<HideVo> vo, std::shared_ptr<Module::Copy::Entry::model::CopyVo> copy)
    : _hideVo(std::move(vo)), mCopy(std::move(copy)) {
    setUiRPath(LAYOUT);
}

void MinorHideItem::onInitView() {
    if (!_hideVo) return;
    setText("_txtDiscover", Config::LanguageConfig::Get(TEXT_DISCOVER) + _hideVo->discover);
    setText("_txtMapName", _hideVo->name);
    setText("_txtLev", Config::LanguageConfig::Get(TEXT_LEV) + std::to_string(_hideVo->lev));
    setVisible({"_bgStatus", "_txtNEW"}, _hideVo->state != HideVo::STATE_SERCHED);
    if (mCopy && mPicture.empty()) {
        mPicture = Config::ConfigManager::MAP_RES_NEW_DIR + std::to_string(mCopy->bgRes) + ".jpg";
        loadSingleAndFill("_icon", mPicture);
    }
}

void MinorHideItem::dispose() {
    releaseSingleFillTextures();
    ModuleBaseView::dispose();
}

}  // namespace GameBase::MinorFight::view::ui
