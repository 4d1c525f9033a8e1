/*
 * Builds a pop-up over a dimming mask and turns a tap on one of its numbered buttons into a preset
 * request. The constructor registers the pop-up's key under the main view, sets the layout and
 * adds the mask. Once the view is initialised, the buttons are bound by name prefix, and their
 * taps reach the handler through the touch table. The handler closes the pop-up and hands a
 * changed choice to the page controller.
 */
#include "mainscreen/Module/mainpage/view/ZhengRongSelectView.h"

#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/TouchEvent.h"
#include "mainscreen/Module/mainpage/controller/MainpageCtrl.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"

namespace Module::mainpage::view {

using GameBase::WindowMgr::model::PopKey;

ZhengRongSelectView::ZhengRongSelectView() : PopContainer(FRAME_STYLE, DEFAULT_WIDTH, DEFAULT_HEIGHT) {
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(PopKey::MAINVIEW, key());
    setUiRPath(LAYOUT);
    initMask();
}

void ZhengRongSelectView::initMask() {
    // One mask per view: a second call returns here and adds no other child.
    if (_mask) return;
    auto* stage = StageManager::StageProxy::GStage();
    const int32_t width = stage ? static_cast<int32_t>(stage->stageWidth()) : DEFAULT_WIDTH;
    const int32_t height = stage ? static_cast<int32_t>(stage->stageHeight()) : DEFAULT_HEIGHT;
    _mask = GameBase::AssetsMgr::ColorImageMgr::getColorImage(width, height, MASK_COLOR);
    if (!_mask) return;
    _mask->setTouchable(true);
    _mask->setAlpha(MASK_ALPHA);
    addChild(_mask);
}

const GameBase::WindowMgr::view::TouchHandlerTable* ZhengRongSelectView::touchHandlers() const {
    // Starts from a copy of the parent's table, so the handlers PopContainer has stay available;
    // built once and shared by all instances.
    static const GameBase::WindowMgr::view::TouchHandlerTable table =
        GameBase::WindowMgr::view::TouchHandlerTable(PopContainer::touchHandlers())
            .add("_N_btn_TouchHandler", &ZhengRongSelectView::_N_btn_TouchHandler);
    return &table;
}

void ZhengRongSelectView::onInitView() { bindTouchEventLike(BUTTON_PREFIX); }

void ZhengRongSelectView::_N_btn_TouchHandler(engine::events::TouchEvent* event) {
    auto* button = event ? dynamic_cast<engine::display::DisplayObject*>(event->currentTarget()) : nullptr;
    const int32_t current = controller::MainpageMrg::getInstance()->currentZhengrong;
    // Closes before the button is checked, so a tap that matches no preset still dismisses the
    // pop-up.
    setIsPop(false);
    if (!button) return;
    for (int32_t k = 1; k <= PRESETS; ++k) {
        if (button->name() != BUTTON_PREFIX + std::to_string(k)) continue;
        // With preset 2 current, "_N_btn_2" only closes the pop-up, while "_N_btn_3" also requests
        // 3.
        if (k != current) controller::MainpageCtrl::getInstance()->toSelectZhengRong(k);
        return;
    }
}

}  // namespace Module::mainpage::view
