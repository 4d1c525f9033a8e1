/*
 * Plays a stored walk one step at a time. Once start() has joined the juggler, its ticks reach
 * advanceTime, which plays the next step when the gap has passed; playStep sends out the moves and
 * then the step's event. An event sets the static status, and a non-zero status holds the clock
 * until STEP_COMPLETE arrives. That handler clears the status and, after the last step, ends the
 * walk. The steps themselves live in the step manager, which stop() empties.
 */
#include "battle/GameBase/MinorFight/controller/StepHandOut.h"

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/StepEvent.h"
#include "battle/GameBase/MinorFight/model/StepManager.h"
#include "battle/GameBase/MinorFight/model/mfconst/StepStauts.h"
#include "battle/GameBase/MinorFight/model/mfconst/UnitType.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"

namespace GameBase::MinorFight::controller {

using event::StepEvent;
using model::mfconst::StepStauts;
using model::mfconst::UnitType;

namespace {
std::shared_ptr<StepHandOut>& clockSlot() {
    static std::shared_ptr<StepHandOut> slot;
    return slot;
}
// A juggler set through useJuggler takes precedence; null falls back to the engine's.
engine::animation::Juggler* gJuggler = nullptr;

engine::animation::Juggler* currentJuggler() { return gJuggler ? gJuggler : engine::core::Engine::juggler(); }
}  // namespace

std::shared_ptr<StepHandOut> StepHandOut::getInstance() {
    auto& slot = clockSlot();
    if (!slot) slot = std::make_shared<StepHandOut>();
    return slot;
}

// Takes the clock off the juggler before releasing it, then restores the static state, which would
// otherwise carry over to the next instance.
void StepHandOut::disposeStatic() {
    auto& slot = clockSlot();
    if (slot) {
        if (auto* juggler = currentJuggler()) juggler->remove(slot);
    }
    slot.reset();
    status = 0;
    multiple = START_MULTIPLE;
    extraStep = 0;
    bloods = runtime::Value::array();
}

void StepHandOut::useJuggler(engine::animation::Juggler* juggler) { gJuggler = juggler; }

StepHandOut::StepHandOut()
    : _dataManager(model::StepManager::getInstance()), _dispatcher(event::MinorDispatcher::getInstance()) {
    mStepComplete = _dispatcher->addEventListener(StepEvent::STEP_COMPLETE,
                                                  runtime::Listener(this, &StepHandOut::stepCompleteHandler));
}

StepHandOut::~StepHandOut() {
    // The dispatcher outlives a disposed clock; its listener must not reach a freed one.
    mStepComplete.cancel();
    if (auto* juggler = currentJuggler()) juggler->remove(static_cast<engine::animation::IAnimatable*>(this));
}

// The juggler holds the clock without owning it; the slot owns it.
void StepHandOut::start() {
    auto* juggler = currentJuggler();
    if (!juggler) return;
    juggler->add(std::shared_ptr<engine::animation::IAnimatable>(std::shared_ptr<void>(), this));
}

void StepHandOut::pause() {
    if (auto* juggler = currentJuggler()) juggler->remove(static_cast<engine::animation::IAnimatable*>(this));
}

// The step count returns to 0 so that the next walk begins at step 1. The two time fields keep
// running values, since only their difference matters.
void StepHandOut::stop() {
    pause();
    _stepCount = 0;
    status = 0;
    _dataManager->clearSteps();
}

// At the starting multiple of 2 the gap is 0.5 / 2 = 0.25. Time also accumulates while an event
// holds the walk. One tick plays at most one step: a tick of 1.0 does not catch up four, because
// the last move is set to the current time.
void StepHandOut::advanceTime(double dt) {
    _currentTime += dt;
    if (!_dataManager->inStep() || _currentTime < _lastMoveTime + moveStepGap() || status != 0) return;
    ++_stepCount;
    playStep();
    _lastMoveTime = _currentTime;
}

void StepHandOut::playStep() {
    if (auto step = _dataManager->getSingleStep(_stepCount)) {
        if (step->MonMoveInfos)
            for (const auto& info : *step->MonMoveInfos) playMonMove(info, step->explor);
        if (step->RoleMoveInfos)
            for (const auto& info : *step->RoleMoveInfos) playRoleMove(info, step->explor);
    }
    // END_IS_MOVE is sent only when the last step carries no event. With an event, the end is
    // found by stepCompleteHandler instead.
    if (!excuteEvent(_stepCount) && _dataManager->isEnded(_stepCount))
        _dispatcher->simpleDispatch(StepEvent::END_IS_MOVE);
}

void StepHandOut::playMonMove(const model::StepInfo& info, int32_t explor) {
    dispatchMove(UnitType::MOVE_MON, info, explor);
}

void StepHandOut::playRoleMove(const model::StepInfo& info, int32_t explor) {
    dispatchMove(UnitType::ROLE, info, explor);
}

// Monsters and the role share one MOVE event, and its type field tells the listener which kind the
// id belongs to.
void StepHandOut::dispatchMove(int32_t type, const model::StepInfo& info, int32_t explor) {
    _dispatcher->simpleDispatch(
        StepEvent::MOVE,
        runtime::Value::object(
            {{"type", type}, {"id", info.MongId}, {"explor", explor}, {"x", info.targetX}, {"y", info.targetY}}));
}

runtime::Value StepHandOut::eventData(const model::StepEventInfo& info) {
    return runtime::Value::object(
        {{"id", info.eventKey}, {"gain", runtime::Value::box(info.gain)}, {"goods", runtime::Value::box(info.goods)}});
}

// Returns whether step n has an event, not how it went.
bool StepHandOut::excuteEvent(int32_t n) {
    auto info = _dataManager->getEventInfo(n);
    if (!info) return false;
    // The status and the other shared values are set before anything is dispatched. A listener may
    // answer with STEP_COMPLETE at once, and a status written after that would hold the clock
    // again.
    status = info->getStatus();
    extraStep = info->useStep;
    runtime::Array list;
    list.reserve(info->bloods.size());
    for (const auto& blood : info->bloods) list.emplace_back(blood);
    bloods = runtime::Value::array(std::move(list));
    switch (status) {
        case StepStauts::STAUTS_BATTLE:
            MinorController::getInstance()->startBattle(static_cast<int32_t>(info->eventKey));
            break;
        case StepStauts::STAUTS_CAIJI: _dispatcher->simpleDispatch(StepEvent::CAIJI, eventData(*info)); break;
        case StepStauts::STAUTS_OPENBOX: _dispatcher->simpleDispatch(StepEvent::OPEN_BOX, eventData(*info)); break;
        case StepStauts::STAUTS_STORY: _dispatcher->simpleDispatch(StepEvent::STORY, eventData(*info)); break;
        case StepStauts::STAUTS_HAND_BATTLE:
            MinorController::getInstance()->startFight(static_cast<int32_t>(info->eventKey));
            break;
        default: break;
    }
    return true;
}

void StepHandOut::stepCompleteHandler(runtime::Event*) {
    // The gap is counted anew from the end of the event, so the next step does not follow
    // instantly after a long battle or story.
    _lastMoveTime = _currentTime;
    // Must be cleared before stepEnd, which does nothing while a status is set.
    status = 0;
    stepEnd(false);
}

// Ends the walk only when no event is pending and the last step has been played. The flag is
// handed to the listeners of ALL_STEP_COMPLETE as it came.
void StepHandOut::stepEnd(bool flag) {
    if (status != 0 || !_dataManager->isEnded(_stepCount)) return;
    stop();
    _dispatcher->simpleDispatch(StepEvent::ALL_STEP_COMPLETE, flag);
    _stepCount = 0;
    _dataManager->clearSteps();
}

}  // namespace GameBase::MinorFight::controller
