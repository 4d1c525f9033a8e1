#pragma once
// The walk playback clock: plays one walk step per gap of game time on the
// juggler and waits while the scene presents a step's event.
#include <memory>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Value.h"

namespace engine::animation {
class Juggler;
}
namespace GameBase::MinorFight::model {
class StepManager;
class StepEventInfo;
class StepInfo;
}  // namespace GameBase::MinorFight::model
namespace GameBase::MinorFight::event {
class MinorDispatcher;
}

namespace GameBase::MinorFight::controller {

class StepHandOut : public runtime::EventDispatcher, public engine::animation::IAnimatable {
public:
    static constexpr double BASE_STEP_GAP = 0.5;
    static constexpr int32_t BASE_FPS = 25;
    static constexpr int32_t START_MULTIPLE = 2;

    static inline int32_t status = 0;
    static inline int32_t multiple = START_MULTIPLE;
    static inline int32_t extraStep = 0;
    static inline runtime::Value bloods = runtime::Value::array();

    // Speeds outside 1..MAX_MULTIPLE play as the nearest bound, so the gap stays
    // finite and the rate within range whatever was written to `multiple`.
    static constexpr int32_t MAX_MULTIPLE = 64;
    static int32_t speed() { return multiple < 1 ? 1 : (multiple > MAX_MULTIPLE ? MAX_MULTIPLE : multiple); }
    static double moveStepGap() { return BASE_STEP_GAP / speed(); }
    static int32_t fps() { return BASE_FPS * speed(); }

    static std::shared_ptr<StepHandOut> getInstance();
    static void disposeStatic();
    // The juggler start() joins; the engine's when none is set (tests set their own).
    static void useJuggler(engine::animation::Juggler* juggler);

    StepHandOut();
    ~StepHandOut() override;

    void start();
    void pause();
    void stop();
    void advanceTime(double dt) override;

    void playStep();
    void playMonMove(const model::StepInfo& info, int32_t explor);
    void playRoleMove(const model::StepInfo& info, int32_t explor);
    bool excuteEvent(int32_t n);
    void stepCompleteHandler(runtime::Event* e);
    void stepEnd(bool flag);

    int32_t stepCount() const { return _stepCount; }
    std::string className() const override { return "StepHandOut"; }

private:
    void dispatchMove(int32_t type, const model::StepInfo& info, int32_t explor);
    static runtime::Value eventData(const model::StepEventInfo& info);

    int32_t _stepCount = 0;
    double _currentTime = 0;
    double _lastMoveTime = 0;
    std::shared_ptr<model::StepManager> _dataManager;
    std::shared_ptr<event::MinorDispatcher> _dispatcher;
    runtime::Subscription mStepComplete;
};

}  // namespace GameBase::MinorFight::controller
