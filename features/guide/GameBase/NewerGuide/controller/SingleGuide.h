#pragma once
// One guide on screen: its mask with the hole over the target, the hand or the
// dialog with its highlight frame, and the wait for the row's die trigger.
// Reports "evt_started" when shown and "evt_ended" when its trigger came; a
// reconnection or logout only disposes it, so its row starts again later.
#include <cstdint>
#include <memory>
#include <string>

#include "features/guide/GameBase/NewerGuide/model/GuideConfigVo.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::events {
class Event;
}
namespace common::Display {
class EffectMovie;
}
namespace common::uiComponents {
class Bitmap9ExEffect;
}

namespace GameBase::NewerGuide {
namespace view {
class GuideDialogView;
class MaskWithHole;
}  // namespace view

namespace controller {

class SingleGuide : public runtime::EventDispatcher {
public:
    static constexpr const char* EVENT_STARTED = "evt_started";
    static constexpr const char* EVENT_ENDED = "evt_ended";
    static constexpr const char* CURSOR_PATH = "Assets/Ui/newerGuide/";
    static constexpr int32_t SCREEN_DELAY_MS = 200;
    static constexpr double FRAME_MARGIN = 9;

    // While false taps end no step; window triggers still do (the level-up prompt).
    static inline bool InteractiveEnable = true;

    // The key a guide names a window by: the hero picker's by its purpose.
    static int32_t guideKeyOf(int32_t windowKey);

    SingleGuide();
    ~SingleGuide() override;
    std::string className() const override { return "SingleGuide"; }

    const std::shared_ptr<model::GuideConfigVo>& Data() const { return _Data; }
    void setData(std::shared_ptr<model::GuideConfigVo> row) { _Data = std::move(row); }

    void Start();
    void End();
    void Dispose();
    bool disposed() const { return mDisposed; }

    void OnScreenClicked(engine::events::Event* event);
    void OnTargetClicked(engine::events::Event* event);
    void OnDialogClicked(engine::events::Event* event);
    // A window opened or closed (whichever the step waits for): ends the step on its window.
    void OnPanelChanged(runtime::Event* event);
    void DelayAddListener();
    void OnGameReconnect();

    const std::shared_ptr<view::MaskWithHole>& mask() const { return _Mask; }
    const std::shared_ptr<::common::Display::EffectMovie>& hand() const { return _HandEffec; }
    const std::shared_ptr<::common::uiComponents::Bitmap9ExEffect>& frame() const { return _FrameEffec; }
    const std::shared_ptr<view::GuideDialogView>& dialog() const { return _Dialog; }

private:
    void makeMask();
    void wireDieTrigger();
    void listenStage(void (SingleGuide::*handler)(engine::events::Event*));
    bool keyMatches(runtime::Event* event) const;

    std::shared_ptr<model::GuideConfigVo> _Data;
    std::shared_ptr<view::MaskWithHole> _Mask;
    std::shared_ptr<::common::Display::EffectMovie> _HandEffec;
    std::shared_ptr<::common::uiComponents::Bitmap9ExEffect> _FrameEffec;
    std::shared_ptr<view::GuideDialogView> _Dialog;
    runtime::Subscriptions mLife;       // reconnection and logout
    runtime::Subscription mStageTouch;  // the step's one stage listener
    runtime::Subscription mDialogTouch;
    runtime::Subscription mPanel;
    runtime::Subscription mDelay;
    bool mScrollStopped = false;
    bool mDisposed = false;
};

}  // namespace controller
}  // namespace GameBase::NewerGuide
