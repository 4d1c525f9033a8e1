/*
 * Runs one guide step from display to teardown. Start reads the row given through setData, builds
 * the views and lets wireDieTrigger subscribe to whatever ends the step: a tap, or a window
 * opening or closing. Each of those handlers leads to End, which calls Dispose and then dispatches
 * the ended event, while logout and reconnection go straight to Dispose. mDisposed makes the
 * object single use: once set, Start, End and the handlers do nothing. A row must therefore be set
 * before Start, and a repeat needs a new object.
 */
#include "features/guide/GameBase/NewerGuide/controller/SingleGuide.h"

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameLoader.h"
#include "core/StageManager/StageProxy.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/Stage.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "features/guide/GameBase/NewerGuide/model/NewerGuideDefine.h"
#include "features/guide/GameBase/NewerGuide/view/GuideDialogView.h"
#include "features/guide/GameBase/NewerGuide/view/MaskWithHole.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "login/GameBase/platform/PlatformEventDefine.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ModuleCmuEvents.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Time/TimerManage.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/Bitmap9ExEffect.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace GameBase::NewerGuide::controller {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::help::ScrollPanelHelp;
using GameBase::LayerMgr::LayerMgr;
using model::NewerGuideDefine;
using WindowMgr::model::PopKey;
using WindowMgr::model::PopManager;

namespace {

engine::display::Stage* stage() { return StageManager::StageProxy::GStage(); }

// An event that is not a ParamEvent yields key 0.
int32_t keyOf(runtime::Event* event) {
    auto* param = dynamic_cast<::common::Events::ParamEvent*>(event);
    return param ? param->param.toInt() : 0;
}

}  // namespace

// The hero picker is one window used for several purposes, so its key becomes the base plus the
// manager's current TYPE: with TYPE 2 it is MERC_SELECT_BASE + 2. The answer depends on the
// picker's state at the moment of the call.
int32_t SingleGuide::guideKeyOf(int32_t windowKey) {
    if (windowKey != PopKey::YINGLING_SELECT) return windowKey;
    return PopKey::MERC_SELECT_BASE + Module::YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->TYPE();
}

SingleGuide::SingleGuide() {
    auto reconnect = runtime::Listener([this] { OnGameReconnect(); });
    mLife += GameDispatcher::addNotify(::common::Events::ModuleCmuEvents::LOGOUT_COUNT, reconnect);
    if (::GameLoader::GlobalEventDispatcher)
        mLife += ::GameLoader::GlobalEventDispatcher->addEventListener(
            GameBase::platform::PlatformEventDefine::platFormLogout, reconnect);
}

SingleGuide::~SingleGuide() { Dispose(); }

// Needs _Data. The hole is the row's TargetRect, and without a stage the mask takes the fixed UI
// size.
void SingleGuide::makeMask() {
    auto* s = stage();
    const double w = s ? s->stageWidth() : StageManager::StageProxy::UI_WIDTH;
    const double h = s ? s->stageHeight() : StageManager::StageProxy::UI_HEIGHT;
    _Mask = std::make_shared<view::MaskWithHole>(_Data->TargetRect, w, h, _Data->MaskAlpha);
}

void SingleGuide::Start() {
    if (!_Data || mDisposed) return;
    const auto& r = _Data->TargetRect;
    auto& layer = LayerMgr::GuideLayer;
    if (_Data->type == NewerGuideDefine::GUIDE_TYPE_BTN) {
        // A button step without a cursor name shows neither mask nor hand, yet its die trigger is
        // still wired below.
        if (!_Data->CursorName.empty() && _Data->CursorName != "0") {
            makeMask();
            _HandEffec = std::make_shared<::common::Display::EffectMovie>("", 1);
            _HandEffec->setTouchable(false);
            _HandEffec->ResetAndPlay(CURSOR_PATH + _Data->CursorName + ".atf", 0, true, 1);
            // The hand sits on the target's centre: x 100 and width 40 put it at 120.
            _HandEffec->setX(r.x + r.width / 2);
            _HandEffec->setY(r.y + r.height / 2);
            if (layer) {
                // Index 0 puts the mask beneath the layer's other children, so the hand is drawn
                // over it.
                layer->addChildAt(_Mask, 0);
                layer->addChild(_HandEffec);
            }
        }
        wireDieTrigger();
    } else if (_Data->type == NewerGuideDefine::GUIDE_TYPE_DIALOG) {
        _Dialog = std::make_shared<view::GuideDialogView>();
        _Dialog->SetDialogTxt(_Data->Reserved1);
        makeMask();
        _Dialog->Show(true);
        if (layer) layer->addChildAt(_Mask, 0);
        // The 1 by 1 rectangle that stands for "no target" gets no highlight frame.
        if (r.width > 1 && r.height > 1) {
            _FrameEffec = ::common::uiComponents::Bitmap9ExEffect::create(
                ::common::uiComponents::Bitmap9ExEffect::HIGHLIGHT_PATH,
                ::common::uiComponents::Bitmap9ExEffect::HIGHLIGHT_INTERVAL,
                runtime::Rectangle(FRAME_MARGIN, FRAME_MARGIN, FRAME_MARGIN, FRAME_MARGIN));
            // The margin is added on both sides, so a 100 by 50 target gets a 118 by 68 frame,
            // moved 9 up and left to stay centred.
            _FrameEffec->setWidth(r.width + 2 * FRAME_MARGIN);
            _FrameEffec->setHeight(r.height + 2 * FRAME_MARGIN);
            _FrameEffec->setX(r.x - FRAME_MARGIN);
            _FrameEffec->setY(r.y - FRAME_MARGIN);
            _FrameEffec->setTouchable(false);
        }
        wireDieTrigger();
    }
    ::common::Events::ParamEvent started(EVENT_STARTED);
    // A listener may dispose this step while handling the event, which is why mDisposed is tested
    // again before End. A row without a die trigger ends here, right after it was reported as
    // started.
    dispatchEvent(started);
    if (!mDisposed && (_Data->dieTrigger.empty() || _Data->dieTrigger == "0")) End();
}

// Cancelling first keeps at most one stage listener. The callback holds a plain this, so the
// subscription must be cancelled before the object goes, which Dispose does.
void SingleGuide::listenStage(void (SingleGuide::*handler)(engine::events::Event*)) {
    mStageTouch.cancel();
    if (auto* s = stage())
        mStageTouch = s->addEventListener(
            engine::events::TouchEvent::TOUCH,
            engine::events::EventListener([this, handler](engine::events::Event* e) { (this->*handler)(e); }));
}

void SingleGuide::wireDieTrigger() {
    const std::string& die = _Data->dieTrigger;
    const std::string& value = _Data->dieTriggerV;
    const bool dialog = _Data->type == NewerGuideDefine::GUIDE_TYPE_DIALOG;
    if (die == NewerGuideDefine::DIE_TRIGGER_TYPE_CLICK) {
        if (value == NewerGuideDefine::DIE_TRIGGER_VALUE_SCREEN) {
            if (!dialog) {
                listenStage(&SingleGuide::OnScreenClicked);
                return;
            }
            // The stage listener is added only after SCREEN_DELAY_MS, so a tap in the first 200 ms
            // does not close the dialog.
            _Dialog->ShowBg(true);
            mDelay = ::common::Time::TimerManage::getInstance().Add(
                SCREEN_DELAY_MS, ::common::Time::TimerManage::Callback([this] { DelayAddListener(); }));
        } else if (value == NewerGuideDefine::DIE_TRIGGER_VALUE_TARGET) {
            if (!dialog) {
                listenStage(&SingleGuide::OnTargetClicked);
                // Scrolling is switched off globally while the step waits for its target.
                // mScrollStopped records that this step did it, so Dispose knows to switch it back
                // on.
                ScrollPanelHelp::GlobalScrollEnabled = false;
                mScrollStopped = true;
                return;
            }
            // For a dialog the target is the dialog itself, not TargetRect.
            mDialogTouch = _Dialog->addEventListener(
                engine::events::TouchEvent::TOUCH, engine::events::EventListener(this, &SingleGuide::OnDialogClicked));
        }
    } else if (die == NewerGuideDefine::DIE_TRIGGER_TYPE_PANEL_OPEN) {
        mPanel = GameDispatcher::addNotify(PopManager::POPUP_CONTAINER,
                                           runtime::Listener(this, &SingleGuide::OnPanelChanged));
    } else if (die == NewerGuideDefine::DIE_TRIGGER_TYPE_PANEL_CLOSE) {
        mPanel = GameDispatcher::addNotify(PopManager::POPBACK_CONTAINER,
                                           runtime::Listener(this, &SingleGuide::OnPanelChanged));
    }
}

// Cancels its own timer first, so it runs once per step.
void SingleGuide::DelayAddListener() {
    mDelay.cancel();
    if (mDisposed) return;
    listenStage(&SingleGuide::OnScreenClicked);
}

void SingleGuide::OnScreenClicked(engine::events::Event* event) {
    // A tap ignored here leaves the listener in place, so a later one can still end the step.
    if (!InteractiveEnable || mDisposed) return;
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touch || !touch->getTouch(stage(), engine::events::TouchPhase::ENDED)) return;
    mStageTouch.cancel();
    End();
}

// Any finger lifted inside TargetRect is enough, wherever the others are. With a rectangle at 100,
// 50 sized 40 by 20, a release at 120, 60 ends the step and one at 150, 60 leaves it waiting.
void SingleGuide::OnTargetClicked(engine::events::Event* event) {
    if (!InteractiveEnable || mDisposed) return;
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touch) return;
    const auto& r = _Data->TargetRect;
    bool inside = false;
    for (const auto& t : touch->getTouches(stage(), engine::events::TouchPhase::ENDED))
        if (r.contains(t->globalX(), t->globalY())) inside = true;
    if (!inside) return;
    mStageTouch.cancel();
    ScrollPanelHelp::GlobalScrollEnabled = true;
    mScrollStopped = false;
    End();
}

void SingleGuide::OnDialogClicked(engine::events::Event* event) {
    if (!InteractiveEnable || mDisposed || !_Dialog) return;
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touch || !touch->getTouch(_Dialog.get(), engine::events::TouchPhase::ENDED)) return;
    mDialogTouch.cancel();
    End();
}

// The event's key passes through guideKeyOf, so a row can name the hero picker by purpose. A
// trigger value that gives no finite number matches no window.
bool SingleGuide::keyMatches(runtime::Event* event) const {
    if (!_Data) return false;
    const double wanted = runtime::stringToNumber(_Data->dieTriggerV);
    return std::isfinite(wanted) && guideKeyOf(keyOf(event)) == runtime::toInt32(wanted);
}

void SingleGuide::OnPanelChanged(runtime::Event* event) {
    if (!mDisposed && keyMatches(event)) End();
}

void SingleGuide::OnGameReconnect() { Dispose(); }

// Disposes before dispatching, so listeners find the views gone and scrolling restored. _Data is
// kept, so they can still read which row ended.
void SingleGuide::End() {
    if (mDisposed) return;
    Dispose();
    ::common::Events::ParamEvent ended(EVENT_ENDED);
    dispatchEvent(ended);
}

void SingleGuide::Dispose() {
    if (mDisposed) return;
    // Set before the teardown, so a call that comes back here during it returns at once.
    mDisposed = true;
    mStageTouch.cancel();
    mDialogTouch.cancel();
    mPanel.cancel();
    mDelay.cancel();
    mLife.clear();
    // A step that stopped the scroll panels gives them back, whatever ended it.
    if (mScrollStopped) ScrollPanelHelp::GlobalScrollEnabled = true;
    mScrollStopped = false;
    // Moving the pointer out empties the member before the view is torn down, while the local
    // keeps the view alive until its dispose has returned. The mask, frame and hand below follow
    // the same pattern.
    if (auto dialog = std::move(_Dialog)) {
        dialog->Show(false);
        dialog->dispose();
    }
    if (auto mask = std::move(_Mask)) {
        mask->removeFromParent();
        mask->dispose();
    }
    if (auto frame = std::move(_FrameEffec)) {
        frame->removeFromParent();
        frame->dispose();
    }
    if (auto hand = std::move(_HandEffec)) {
        hand->removeFromParent();
        hand->dispose();
    }
}

}  // namespace GameBase::NewerGuide::controller
