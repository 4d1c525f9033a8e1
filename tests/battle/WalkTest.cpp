// The walk model and the playback clock, driven by a juggler the test advances.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/StepEvent.h"
#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"
#include "battle/GameBase/MinorFight/model/StepManager.h"
#include "battle/GameBase/MinorFight/view/MinorViewEventCenter.h"
#include "display/animation/Juggler.h"
#include "net/Socket/minorFightCmd/CCMD2100.h"
#include "net/Socket/minorFightCmd/SCMD20000.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/battle/support/RecordingSocket.h"

namespace {

using GameBase::MinorFight::controller::MinorController;
using GameBase::MinorFight::controller::StepHandOut;
using GameBase::MinorFight::event::MinorDispatcher;
using GameBase::MinorFight::event::StepEvent;
using GameBase::MinorFight::model::BattleConditionMgr;
using GameBase::MinorFight::model::StepManager;
namespace mf = Socket::minorFightCmd;

// One figure's target in a step. makeStep puts id 0 in the player list, whose entries get no id,
// and other ids in the monster list.
struct MoveSpec {
    int id;  // 0: the player's figure
    int x, y;
};

// The lists are cleared first so that they hold only the given moves. A kind of figure without
// moves leaves its list empty, which the model then reports as a null list.
std::shared_ptr<mf::SCMD20000Step> makeStep(int no, std::vector<MoveSpec> moves, int explor) {
    auto step = std::make_shared<mf::SCMD20000Step>();
    step->a_stepNum = Socket::Int16(no);
    step->b_monMove.clear();
    step->c_playerMove.clear();
    for (const auto& m : moves) {
        if (m.id == 0) {
            auto move = std::make_shared<mf::SCMD20000Move>();
            move->a_x = Socket::Int8(m.x);
            move->b_y = Socket::Int8(m.y);
            step->c_playerMove.push_back(move);
        } else {
            auto move = std::make_shared<mf::SCMD20000MonMove>();
            move->a_id = Socket::Int16(m.id);
            move->b_x = Socket::Int8(m.x);
            move->c_y = Socket::Int8(m.y);
            step->b_monMove.push_back(move);
        }
    }
    step->d_explor = Socket::Int8(explor);
    return step;
}

// stepNo ties the event to a step, and type decides how the clock presents it: 1 and 5 ask for a
// battle, 2 dispatches CAIJI, 3 OPEN_BOX and 4 STORY. key comes back as the id of the dispatched
// event or of the battle request. A nonzero goods adds one item, three of that config id; 0 leaves
// the list empty.
std::shared_ptr<mf::SCMD20000Event> makeEvent(int stepNo, int type, uint32_t key, int goods = 0) {
    auto event = std::make_shared<mf::SCMD20000Event>();
    event->a_stepNum = Socket::Int16(stepNo);
    event->b_type = Socket::Int8(type);
    event->c_key = key;
    event->d_gain.clear();
    event->e_goods.clear();
    event->g_bloods.clear();
    if (goods) {
        auto item = std::make_shared<mf::SCMD20000Goods>();
        item->a_goodsCfgId = Socket::Int16(goods);
        item->b_num = Socket::Int8(3);
        event->e_goods.push_back(item);
    }
    event->f_useStep = Socket::Int8(1);
    return event;
}

std::shared_ptr<mf::SCMD20000Init> makeInit(int id) {
    auto init = std::make_shared<mf::SCMD20000Init>();
    init->a_Id = id;
    init->b_cfgId = Socket::Int16(0);
    init->g_skills.clear();
    return init;
}

std::shared_ptr<mf::SCMD20000> makeWalk(std::vector<std::shared_ptr<mf::SCMD20000Step>> steps,
                                        std::vector<std::shared_ptr<mf::SCMD20000Event>> events,
                                        std::vector<std::shared_ptr<mf::SCMD20000Init>> attenders = {}) {
    auto walk = std::make_shared<mf::SCMD20000>();
    walk->a_attenders.assign(attenders.begin(), attenders.end());
    walk->b_steps.assign(steps.begin(), steps.end());
    walk->c_events.assign(events.begin(), events.end());
    walk->d_exAttends.clear();
    return walk;
}

// The clock, model, dispatcher and controller are shared statics, so each test gets a recording
// socket and a juggler of its own, and playback time passes only when the test calls advanceTime.
class WalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        mSocket = battletest::RecordingSocket::install();
        StepHandOut::useJuggler(&mJuggler);
    }
    // The clock is disposed before the dispatcher, so that it can take its STEP_COMPLETE listener
    // off while the dispatcher still exists. The static juggler pointer is then cleared, because
    // mJuggler dies with the fixture and the pointer would dangle.
    void TearDown() override {
        MinorController::resetInstance();
        StepHandOut::disposeStatic();
        StepHandOut::useJuggler(nullptr);
        StepManager::getInstance()->clearSteps();
        StepManager::disposeStatic();
        MinorDispatcher::disposeStatic();
        BattleConditionMgr::resetInstance();
    }

    std::shared_ptr<battletest::RecordingSocket> mSocket;
    engine::animation::Juggler mJuggler;
};

TEST_F(WalkTest, ModelKeepsStepsAndEventsByNumber) {
    auto& model = *StepManager::getInstance();
    // Without a walk no step number counts as the end, however large.
    EXPECT_FALSE(model.inStep());
    EXPECT_FALSE(model.isEnded(0));
    EXPECT_FALSE(model.isEnded(99));

    // Steps arrive as 5, then 2, and both events belong to step 5, so the lookups below must go by
    // number and not by position.
    model.initSteps(*makeWalk({makeStep(5, {{0, 1, 2}}, 7), makeStep(2, {{9, 3, 4}, {0, 5, 6}}, 8)},
                              {makeEvent(5, 4, 11, 301), makeEvent(5, 2, 12)}, {makeInit(71), makeInit(72)}));
    EXPECT_TRUE(model.inStep());
    EXPECT_EQ(BattleConditionMgr::getIntance().getMyYLConditions().size(), 2u);

    auto first = model.getSingleStep(5);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->MonMoveInfos, nullptr);  // no list at all, not an empty one
    ASSERT_TRUE(first->RoleMoveInfos);
    EXPECT_EQ((*first->RoleMoveInfos)[0].targetX, 1);
    EXPECT_EQ((*first->RoleMoveInfos)[0].MongId, 0);
    auto second = model.getSingleStep(2);
    ASSERT_TRUE(second && second->MonMoveInfos);
    EXPECT_EQ((*second->MonMoveInfos)[0].MongId, 9);
    EXPECT_EQ(second->explor, 8);

    auto event = model.getEventInfo(5);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->eventKey, 11u);  // the first of two events at one step
    EXPECT_TRUE(event->gain.empty());
    ASSERT_EQ(event->goods.size(), 1u);
    // makeEvent gives the item only a config id and a count; the type 5 is filled in by the model.
    EXPECT_EQ(event->goods[0].type, 5);
    EXPECT_EQ(event->goods[0].goodsCfgId, 301);
    EXPECT_EQ(model.getEventInfo(3), nullptr);

    // The last step received ends the walk, not the largest number.
    EXPECT_TRUE(model.isEnded(4));
    // Step 2 came last: 4 is past it and so ended, although step 5 was received too, while 1 still
    // lies before it.
    EXPECT_FALSE(model.isEnded(1));

    // A continuation's attenders are not read.
    model.continueStep(*makeWalk({makeStep(6, {}, 9)}, {}, {makeInit(73)}));
    EXPECT_EQ(BattleConditionMgr::getIntance().getMyYLConditions().size(), 2u);
    // Step 6 is now the last one received, so 5 falls short of the end and 6 itself reaches it.
    EXPECT_FALSE(model.isEnded(5));
    EXPECT_TRUE(model.isEnded(6));
    EXPECT_EQ(model.getSingleStep(6)->RoleMoveInfos, nullptr);

    model.clearSteps();
    EXPECT_FALSE(model.inStep());
}

// Ticks of 1/8 s; the scene answers each presented event five ticks later.
struct ClockCase {
    int multiple;
    // Each entry is the tick, then what was dispatched. A move reads type/id, x,y and e with the
    // step's explor, so "4 move 2/7 5,6 e20" is monster 7 sent to (5, 6) in tick 4; the player's
    // figure is 0/0.
    std::vector<std::string> trace;
};

class ClockTraceTest : public WalkTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockTraceTest, PlaysTheWalkAtItsSpeed) {
    const auto& param = GetParam();
    StepHandOut::multiple = param.multiple;
    auto clock = StepHandOut::getInstance();
    auto dispatcher = MinorDispatcher::getInstance();
    std::vector<std::string> trace;
    // Answers wait here under the tick they are due and are dispatched after advanceTime has
    // returned. The clock is thus answered by a scene that finishes later, not from inside its own
    // dispatch.
    std::multimap<int, int> answers;
    int tick = 0;
    auto note = [&](const std::string& text, bool answered) {
        trace.push_back(std::to_string(tick) + " " + text);
        if (answered) answers.emplace(tick + 5, 0);
    };
    std::vector<runtime::Subscription> subs;
    subs.push_back(dispatcher->addEventListener(
        StepEvent::MOVE, runtime::Listener([&](runtime::Event* e) {
            // The cast is unchecked and relies on the dispatcher sending this type as a
            // ParamEvent.
            auto data = static_cast<common::Events::ParamEvent*>(e)->param;
            note("move " + std::to_string(data.get("type").toInt()) + "/" + std::to_string(data.get("id").toInt()) +
                     " " + std::to_string(data.get("x").toInt()) + "," + std::to_string(data.get("y").toInt()) + " e" +
                     std::to_string(data.get("explor").toInt()),
                 false);
        })));
    for (const char* type : {StepEvent::CAIJI, StepEvent::STORY, StepEvent::END_IS_MOVE}) {
        // type is captured by value because the loop variable is gone by the time the listener
        // runs; what is captured by reference outlives the loop.
        subs.push_back(dispatcher->addEventListener(type, runtime::Listener([&, type](runtime::Event* e) {
                                                        auto data = static_cast<common::Events::ParamEvent*>(e)->param;
                                                        std::string text = type;
                                                        // Converting to std::string compares the text;
                                                        // comparing the two char pointers would compare
                                                        // addresses.
                                                        if (std::string(type) != StepEvent::END_IS_MOVE)
                                                            text += " " + std::to_string(data.get("id").toInt());
                                                        note(text, true);
                                                    })));
    }
    subs.push_back(dispatcher->addEventListener(
        StepEvent::ALL_STEP_COMPLETE, runtime::Listener([&](runtime::Event* e) {
            note(std::string("end ") +
                     (static_cast<common::Events::ParamEvent*>(e)->param.toBoolean() ? "true" : "false"),
                 false);
        })));

    // Step 3 has only an event; step 4 is the last step and has none.
    StepManager::getInstance()->initSteps(
        *makeWalk({makeStep(1, {{0, 3, 4}}, 10), makeStep(2, {{7, 5, 6}}, 20), makeStep(4, {{0, 6, 6}}, 30)},
                  {makeEvent(2, 2, 900), makeEvent(3, 4, 901)}));
    clock->start();
    // Sixty ticks run well past the end in tick 23 or 31. The answers still due then (ticks 25 and
    // 27 at multiple 2, tick 35 at multiple 1) must reach an idle clock without adding to the
    // trace.
    for (tick = 1; tick <= 60; ++tick) {
        mJuggler.advanceTime(0.125);
        // erase returns the next entry, so several answers due in one tick are all sent. An answer
        // noted during the dispatch is keyed five ticks on, and inserting into a multimap leaves
        // the iterator valid.
        for (auto due = answers.find(tick); due != answers.end() && due->first == tick; due = answers.erase(due))
            dispatcher->simpleDispatch(StepEvent::STEP_COMPLETE);
    }
    EXPECT_EQ(trace, param.trace);
    // The end leaves nothing behind: no event pending, the count back at 0, the model empty and
    // the clock off the juggler, which is why start() is called again below.
    EXPECT_EQ(StepHandOut::status, 0);
    EXPECT_EQ(clock->stepCount(), 0);
    EXPECT_FALSE(StepManager::getInstance()->inStep());
    EXPECT_FALSE(mJuggler.contains(static_cast<engine::animation::IAnimatable*>(clock.get())));

    // Back on the juggler long after the last step: a new walk's first step
    // plays on the first tick after it arrives.
    trace.clear();
    clock->start();
    // The loop leaves tick at 71, the number under which the next advance is noted.
    for (tick = 61; tick <= 70; ++tick) mJuggler.advanceTime(0.125);
    StepManager::getInstance()->initSteps(*makeWalk({makeStep(1, {{0, 1, 1}}, 1), makeStep(2, {}, 2)}, {}));
    mJuggler.advanceTime(0.125);
    EXPECT_EQ(trace, std::vector<std::string>{"71 move 0/0 1,1 e1"});
    // The listeners refer to locals of this body while the dispatcher lives on until TearDown, so
    // they are cancelled here.
    for (auto& s : subs) s.cancel();
}

// At multiple 2 a gap is 0.25 s, or two ticks. Steps 1 and 2 play in ticks 2 and 4; the event of
// step 2 is answered in 9, so step 3 comes one gap later, in 11, and its answer in 16 brings step
// 4 in 18. The last step has no event, so END_IS_MOVE is dispatched again every gap until the
// answer due in 23 ends the walk. Multiple 1 doubles the gaps but not the five-tick answers.
INSTANTIATE_TEST_SUITE_P(Speeds, ClockTraceTest,
                         ::testing::Values(ClockCase{2,
                                                     {"2 move 0/0 3,4 e10", "4 move 2/7 5,6 e20", "4 caiji 900",
                                                      "11 story 901", "18 move 0/0 6,6 e30", "18 END_IS_MOVE",
                                                      "20 END_IS_MOVE", "22 END_IS_MOVE", "23 end false"}},
                                           ClockCase{1,
                                                     {"4 move 0/0 3,4 e10", "8 move 2/7 5,6 e20", "8 caiji 900",
                                                      "17 story 901", "26 move 0/0 6,6 e30", "26 END_IS_MOVE",
                                                      "30 END_IS_MOVE", "31 end false"}}));

TEST_F(WalkTest, SpeedSetsGapAndRate) {
    // This body has not set multiple yet, so the first two checks show a starting value of 2: 0.5
    // / 2 seconds and 25 * 2 frames.
    EXPECT_EQ(StepHandOut::moveStepGap(), 0.25);
    EXPECT_EQ(StepHandOut::fps(), 50);
    StepHandOut::multiple = 1;
    EXPECT_EQ(StepHandOut::moveStepGap(), 0.5);
    EXPECT_EQ(StepHandOut::fps(), 25);
    StepHandOut::multiple = 0;  // a developer command may write anything
    EXPECT_EQ(StepHandOut::moveStepGap(), 0.5);
    // The rate is computed from a capped value; 25 times this number would not fit in a 32-bit
    // int.
    StepHandOut::multiple = 2000000000;
    EXPECT_EQ(StepHandOut::fps(), 25 * StepHandOut::MAX_MULTIPLE);
}

// The dispatcher lives on after the clock is disposed (a new account's walk, the
// next benchmark); a step answer then reaches no freed clock.
TEST_F(WalkTest, ADisposedClockNoLongerListens) {
    auto dispatcher = MinorDispatcher::getInstance();
    // Creating the clock is enough to add its listener; start() is not needed for that.
    StepHandOut::getInstance();
    EXPECT_TRUE(dispatcher->hasEventListener(StepEvent::STEP_COMPLETE));
    StepHandOut::disposeStatic();
    EXPECT_FALSE(dispatcher->hasEventListener(StepEvent::STEP_COMPLETE));
    dispatcher->simpleDispatch(StepEvent::STEP_COMPLETE);

    // A new clock answers as before.
    auto clock = StepHandOut::getInstance();
    StepManager::getInstance()->initSteps(*makeWalk({makeStep(1, {}, 0)}, {makeEvent(1, 2, 900)}));
    clock->start();
    // Two ticks make one gap at the starting speed, so step 1 has played and its event is pending.
    // status holds the type of the pending event, here 2.
    for (int i = 0; i < 2; ++i) mJuggler.advanceTime(0.125);
    EXPECT_EQ(StepHandOut::status, 2);
    int ends = 0;
    auto end = dispatcher->addEventListener(StepEvent::ALL_STEP_COMPLETE, runtime::Listener([&] { ++ends; }));
    // Step 1 is also the last step, so answering its event ends the walk within this dispatch,
    // without another tick.
    dispatcher->simpleDispatch(StepEvent::STEP_COMPLETE);
    EXPECT_EQ(ends, 1);
    end.cancel();
}

TEST_F(WalkTest, BattleEventsAskTheControllerAndBoxesWait) {
    auto clock = StepHandOut::getInstance();
    auto dispatcher = MinorDispatcher::getInstance();
    StepManager::getInstance()->initSteps(
        *makeWalk({makeStep(1, {}, 0), makeStep(2, {}, 0), makeStep(3, {}, 0)},
                  {makeEvent(1, 1, 4001), makeEvent(2, 5, 4002), makeEvent(3, 3, 4003)}));
    clock->start();
    auto play = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) mJuggler.advanceTime(0.125);
    };
    play(2);
    // The controller came with the playback; here the test answers for the scene.
    GameBase::MinorFight::view::MinorViewEventCenter::disposeStatic();
    EXPECT_EQ(StepHandOut::status, 1);
    EXPECT_EQ(StepHandOut::extraStep, 1);
    play(8);  // waits for the scene
    EXPECT_EQ(clock->stepCount(), 1);
    dispatcher->simpleDispatch(StepEvent::STEP_COMPLETE);
    play(2);
    EXPECT_EQ(StepHandOut::status, 5);
    dispatcher->simpleDispatch(StepEvent::STEP_COMPLETE);
    int boxes = 0;
    // The listener goes in before the two ticks that play step 3, or its OPEN_BOX would be missed.
    auto box = dispatcher->addEventListener(StepEvent::OPEN_BOX, runtime::Listener([&] { ++boxes; }));
    play(2);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(StepHandOut::status, 3);  // an open box waits for the scene too
    play(4);
    EXPECT_EQ(clock->stepCount(), 3);
    clock->stepEnd(false);  // does nothing while an event is presented
    EXPECT_TRUE(StepManager::getInstance()->inStep());

    // ASSERT, because the loop below indexes both entries.
    ASSERT_EQ(mSocket->sent.size(), 2u);
    struct Want {
        int type, id;
    };
    // Event type 1 is requested as type 1, but event type 5 as type 2. The box of step 3 sends no
    // request.
    const Want want[] = {{1, 4001}, {2, 4002}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(mSocket->sent[i].id, static_cast<uint32_t>(MinorController::CMD_BATTLE_INFO));
        // The cast gives null for any other message class, so it checks the type of the body as
        // well.
        auto* request = dynamic_cast<const mf::CCMD2100*>(mSocket->sent[i].body.message());
        ASSERT_TRUE(request);
        EXPECT_EQ(request->a_type->value, want[i].type);
        EXPECT_EQ(request->b_id, want[i].id);
        EXPECT_EQ(request->c_turn->value, 0);
    }
    EXPECT_EQ(MinorController::getInstance()->lastBattleId, 4001);
    EXPECT_EQ(MinorController::getInstance()->_FightID, 4002);
    EXPECT_FALSE(MinorDispatcher::getInstance()->simpleDispatch(StepEvent::STEP_COMPLETE));
}

}  // namespace
