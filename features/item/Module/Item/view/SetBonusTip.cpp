/*
 * Shows one tier's bonus text in a sprite that holds a dimming picture and the layout. showTip
 * stores its numbers, fills the texts, puts the sprite on the top layer and arms a stage listener
 * after a short delay; onClick takes both away again. _registerListener is true from the moment
 * arming is scheduled until the tip closes, which keeps repeated asks to one listener.
 */
#include "features/item/Module/Item/view/SetBonusTip.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/system/EventLoop.h"

namespace Module::Item::view {

using GameBase::LayerMgr::LayerMgr;
using StageManager::StageProxy;

// Both callbacks capture this, so neither the listener nor a pending timer may outlive the tip.
SetBonusTip::~SetBonusTip() {
    mStageTouch.cancel();
    mTimers.clear();
}

void SetBonusTip::onInitView() {
    // Must exist before drawBg, which returns at once without it.
    _baseWin = std::make_shared<engine::display::Sprite>();
    drawBg();
    // showTip keeps its numbers even before the layout is built; only a ShownOnLoad tip uses them
    // here.
    if (_earlyAsk == EarlyAsk::ShownOnLoad) showTip(_num, _lv);
}

void SetBonusTip::drawBg() {
    if (_img || !_baseWin || !skin()) return;
    auto* stage = StageProxy::GStage();
    const int32_t width = stage ? stage->stageWidth() : 0, height = stage ? stage->stageHeight() : 0;
    _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(width, height, DIM);
    // Added before the skin, so the dimming lies beneath the texts.
    if (_img) _baseWin->addChild(_img);
    _baseWin->addChild(skin());
    // Centres the skin in whole pixels: a 1136 wide stage and a 700 wide skin give 436 >> 1, or
    // 218.
    skin()->setX(runtime::toInt32(width - skin()->width()) >> 1);
    skin()->setY(runtime::toInt32(height - skin()->height()) >> 1);
    _titleText = find<engine::text::TextField>("_N_label_title2", skin().get());
    _activeText = find<engine::text::TextField>("_N_label_num_1", skin().get());
    _descText = find<engine::text::TextField>("_N_label_num_2", skin().get());
    _effectText = find<engine::text::TextField>("_N_label_shuxing_2", skin().get());
}

void SetBonusTip::setTipsInfo(int32_t num, int32_t tier) {
    const auto row = tierRecord(tier);
    const int32_t need = row ? row->need : 0;
    if (_titleText) _titleText->setText(std::to_string(tier) + Config::LanguageConfig::Get(TEXT_TIER));
    if (_activeText)
        _activeText->setText(Config::LanguageConfig::Get(TEXT_COUNT) + "(" + std::to_string(num) + "/" +
                             std::to_string(need) + ")");
    if (_descText) _descText->setText(row ? row->desc : "");
    if (_effectText) {
        _effectText->setText(row ? Main::ItemManager::getInstance()->get_attri_format_2(row->bonuses) : "");
        // With 4 needed, 3 pieces leave the effect grey and 4 turn it green.
        _effectText->setColor(num < need ? MISSING_COLOR : REACHED_COLOR);
    }
}

void SetBonusTip::showTip(int32_t num, int32_t tier) {
    _num = num;
    _lv = tier;
    if (!skin() || !_baseWin) return;
    setTipsInfo(num, tier);
    if (LayerMgr::TopLayer) LayerMgr::TopLayer->addChild(_baseWin);
    // An ask while the tip is up or still arming changes the texts and stops here.
    if (_registerListener) return;
    _registerListener = true;
    runtime::setTimeout(mTimers.bind([this] {
        auto* stage = StageProxy::GStage();
        // The flag is tested again because the tip may have been closed during the delay.
        if (!stage || !_registerListener) return;
        mStageTouch =
            stage->addEventListener(engine::events::TouchEvent::TOUCH,
                                    engine::events::EventListener([this](engine::events::Event* e) { onClick(e); }));
    }),
                        ARM_DELAY_MS);
}

void SetBonusTip::onClick(engine::events::Event* event) {
    auto* touchEvent = dynamic_cast<engine::events::TouchEvent*>(event);
    auto* stage = StageProxy::GStage();
    if (!touchEvent || !stage) return;
    auto* touch = touchEvent->getTouch(stage, {}, -1);
    if (!touch || touch->phase() != engine::events::TouchPhase::ENDED) return;
    // Cleared so that the next showTip arms a listener again.
    _registerListener = false;
    mStageTouch.cancel();
    if (_baseWin) _baseWin->removeFromParent();
}

bool SetBonusTip::shown() const { return _baseWin && _baseWin->parent() != nullptr; }

void SetBonusTip::dispose() {
    mStageTouch.cancel();
    mTimers.clear();
    // The tip is disarmed and taken off its layer before the base class disposes the view.
    _registerListener = false;
    if (_baseWin) _baseWin->removeFromParent();
    ModuleBaseView::dispose();
}

}  // namespace Module::Item::view
