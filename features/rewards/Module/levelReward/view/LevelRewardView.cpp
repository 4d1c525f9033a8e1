/*
 * Shows the level reward by hanging the skin itself on the tips layer, so the skin's parent tells
 * whether the pop-up is up. onInitView adds the mask, wires the button and calls setIsPop, which
 * attaches the skin and fills its texts. The state of the luck meter decides the second title, the
 * button's label and what a tap does.
 */
#include "features/rewards/Module/levelReward/view/LevelRewardView.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/YLZhaoHuanManager.h"
#include "features/rewards/Module/levelReward/model/LevelRewardManager.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::levelReward::view {

using Config::LanguageConfig;
using GameBase::LayerMgr::LayerMgr;

LevelRewardView::LevelRewardView() : PopContainer(2) { setUiRPath(LAYOUT); }

LevelRewardView::~LevelRewardView() = default;

void LevelRewardView::onInitView() {
    drawBg();
    // Looked up while the skin is still in the view, before setIsPop moves it to the tips layer.
    if (auto* button = find<::common::uiComponents::Scale9Button>("closeBtn"))
        mSubs += engine::events::onTap(*button, [this] { btnClickHandler(); });
    // Makes up for a setIsPop(true) that came before the skin existed and could show nothing.
    setIsPop(true);
}

void LevelRewardView::drawBg() {
    // The mask is made once and keeps the stage size of that moment.
    if (_img || !_skin) return;
    auto* stage = StageManager::StageProxy::GStage();
    const auto width = static_cast<int32_t>(stage ? stage->stageWidth() : StageManager::StageProxy::UI_WIDTH);
    const auto height = static_cast<int32_t>(stage ? stage->stageHeight() : StageManager::StageProxy::UI_HEIGHT);
    _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(width, height, MASK_COLOR);
    // Index 0 puts the mask behind the rest of the skin, so it does not cover the texts and the
    // button.
    if (_img) _skin->addChildAt(_img, 0);
}

bool LevelRewardView::isPop() const {
    return _skin && LayerMgr::TipsLayer && _skin->parent() == LayerMgr::TipsLayer.get();
}

void LevelRewardView::setIsPop(bool value) {
    mWanted = value;
    if (!_skin) return;
    auto& layer = LayerMgr::TipsLayer;
    if (value) {
        if (layer) common::uiComponents::manager::TipsManager::addUnderTip(_skin);
        // Runs at every showing, since the level and the luck meter may have changed since the
        // last one.
        setLevelRewardInfo();
    } else if (layer && _skin->parent() == layer.get()) {
        // Reached only while the skin is on the layer, so closing twice does nothing more.
        layer->removeChild(_skin.get());
    }
}

bool LevelRewardView::luckFull() {
    const auto& luck = *Module::YingLingNew::ZhaoHuan::model::YLZhaoHuanManager::getInstance();
    // Without the first test, a meter still at 0 of 0 would count as full.
    return luck.GetLuckMax() > 0 && luck.GetLuckCurr() >= luck.GetLuckMax();
}

// The skin sits on the tips layer, not in the view: look it up there.
void LevelRewardView::setLevelRewardInfo() {
    const auto row = model::LevelRewardManager::getInstance()->getLevelRewardVo(Config::AccountInfo::level);
    if (!row) return;
    if (auto* num = find<engine::text::TextField>("_N_label_num", _skin.get())) num->setText(std::to_string(row->rewardNum));
    if (auto* title = find<engine::text::TextField>("_N_label_title", _skin.get()))
        title->setText(LanguageConfig::substitute(TEXT_TITLE, {runtime::Value(row->level)}));
    // Read once, so the second title and the button's label agree.
    const bool full = luckFull();
    if (auto* second = find<engine::display::DisplayObject>("_N_label_title2", _skin.get())) second->setVisible(full);
    if (auto* button = find<::common::uiComponents::Scale9Button>("closeBtn", _skin.get()))
        button->setText(LanguageConfig::Get(full ? TEXT_SUMMON : TEXT_CLOSE));
}

void LevelRewardView::btnClickHandler() {
    // The meter is read again at the tap, so the summon depends on its value then and not on the
    // label drawn earlier.
    if (luckFull()) Module::YingLingNew::Start::controller::YLStartController::getInstance()->send1514(SUMMON_TYPE);
    // Closes in both cases, without waiting for an answer to the summon.
    setIsPop(false);
}

void LevelRewardView::dispose() {
    mSubs.clear();
    // The skin hangs on the tips layer and not under this view, so it is taken off there before
    // the base class disposes.
    if (_skin) _skin->removeFromParent();
    PopContainer::dispose();
}

}  // namespace Module::levelReward::view
