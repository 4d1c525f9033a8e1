// The scene's playback on a stepped clock: walk events (moves, collections,
// boxes, the walk's end), a scripted walk with a battle played to its end at
// each speed, hand-battle turns, the result hand-off, the battle log, and
// what ends when the scene is emptied or the playback forgotten.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/model/StepGain.h"
#include "battle/GameBase/MinorFight/model/StepGoods.h"
#include "battle/GameBase/MinorFight/model/StepManager.h"
#include "battle/GameBase/MinorFight/view/MinorViewEventCenterAsks.h"
#include "battle/GameBase/MinorFight/view/unit/GainUp.h"
#include "battle/GameBase/MinorFight/view/unit/MSUnit.h"
#include "battle/scene/effect/NumTxt.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/StageManager/StageProxy.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "net/Socket/bossAttackCmd/SCMD2201.h"
#include "net/Socket/minorFightCmd/SCMD20000.h"
#include "net/Socket/minorFightCmd/SCMD2003.h"
#include "net/Socket/minorFightCmd/SCMD2100SkillCD.h"
#include "platform/runtime/system/Settings.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/File/FileUtil.h"
#include "services/common/ObjectPool/ObjectPool.h"
#include "tests/battle/support/PlaybackFixture.h"
#include "tests/battle/support/RecordingSocket.h"
#include "tests/support/LogLines.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace battletest {
namespace {

namespace mf = Socket::minorFightCmd;
namespace model = GameBase::MinorFight::model;
using GameBase::MinorFight::controller::MinorController;
using GameBase::MinorFight::event::MinorDispatcher;
using GameBase::MinorFight::event::SceneEvent;
using GameBase::MinorFight::view::unit::GainUp;
using common::uiComponents::Alert;
using GameBase::Log::controller::Log;

// Steps the scene's playback on a clock moved by hand and checks what it does to the scene, the
// battle model and the step signals. A test raises walk events on the shared dispatcher, or puts a
// record into the battle model and raises StepEvent::BATTLE, then runs the clock and counts
// stepCompletes. The record has to be in place before the event. ScriptedWalk instead lets
// StepHandOut raise the events of a whole walk, at three speeds. Much of the state involved is
// static, so the fixtures put it back after each test.
std::shared_ptr<MinorDispatcher> dispatcher() { return MinorDispatcher::getInstance(); }

class Playback : public PlaybackFixture {
protected:
    void SetUp() override {
        PlaybackFixture::SetUp();
        // Taken before logLinesTo puts its own provider in place, so TearDown can hand the earlier
        // one back.
        previousLog = common::Seams::Seam<GameBase::Log::controller::LogFileAsks>::provider();
        testsupport::logLinesTo(traces);
        // A raw pointer is stored, so TearDown clears it before the base fixture takes the engine
        // down.
        StageManager::StageProxy::setGStage(engineInstance->stage().get());
    }
    void TearDown() override {
        common::Seams::Seam<GameBase::Log::controller::LogFileAsks>::provide(previousLog);
        StageManager::StageProxy::setGStage(nullptr);
        runtime::Settings::set(Centre::LOG_SETTING, "");
        Alert::resetStatics();
        PlaybackFixture::TearDown();
    }
    // The effect layer also holds fog and other movies, hence the cast. The pointers are borrowed
    // and should not be kept across a tick, which may remove a popup.
    std::vector<GainUp*> popups() const {
        std::vector<GainUp*> list;
        for (int i = 0; i < scene->effectLayer()->numChildren(); ++i)
            if (auto* popup = dynamic_cast<GainUp*>(scene->effectLayer()->getChildAt(i))) list.push_back(popup);
        return list;
    }
    // Searches the lines gathered since traces was last cleared.
    bool traced(const std::string& part) const {
        return std::any_of(traces.begin(), traces.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    // Presses and releases the first button of the latest alert. At least one alert must be open.
    static void closeAlert() {
        auto alert = Alert::openAlerts().back();
        auto& button = alert->buttons().front();
        touchOn(button.get(), "began");
        touchOn(button.get(), "ended");
    }

    std::shared_ptr<GameBase::Log::controller::LogFileAsks> previousLog;
    std::vector<std::string> traces;
};

TEST_F(Playback, MovesUpdateTheRoleAndANegativeCellIsRefusedAtTheDispatch) {
    struct Case {
        int type, x, y, explor;
        int expectExplor;
        bool refused;
    };
    // The cases share one playback and run in order: the 7 set by the first is what the later ones
    // must leave in place.
    const std::vector<Case> cases = {
        {0, 2, 3, 7, 7, false},   // the role: exploration value kept
        {2, 4, 1, 9, 7, false},   // a monster: the value stays
        {0, -1, 3, 12, 7, true},  // refused before anything moves
        {0, 2, -5, 12, 7, true},
    };
    for (const auto& c : cases) {
        traces.clear();
        dispatcher()->simpleDispatch(StepEvent::MOVE, runtime::Value::object({{"type", c.type},
                                                                              {"id", 0},
                                                                              {"explor", c.explor},
                                                                              {"x", c.x},
                                                                              {"y", c.y}}));
        EXPECT_EQ(centre->explor(), c.expectExplor);
        EXPECT_EQ(traced("<949>"), c.refused);
    }
}

TEST_F(Playback, ACollectionShowsItsGainsTogetherThenCompletesOnce) {
    struct Case {
        const char* name;
        std::vector<model::StepGain> gains;
        std::vector<model::StepGoods> goods;
        size_t popups;
    };
    const std::vector<Case> cases = {
        {"two gains and goods", {{1, 10}, {4, 30}}, {{5, 301, 3}}, 3},
        {"goods only", {}, {{5, 301, 1}, {5, 302, 2}}, 2},
        {"nothing", {}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stepCompletes.clear();
        runtime::Map data{{"id", 5}};
        // An empty list leaves its key out of the data altogether, so the playback also has to
        // cope with a missing key.
        if (!c.gains.empty()) data["gain"] = runtime::Value::box(c.gains);
        if (!c.goods.empty()) data["goods"] = runtime::Value::box(c.goods);
        dispatcher()->simpleDispatch(StepEvent::CAIJI, runtime::Value::object(std::move(data)));
        size_t most = 0;
        std::vector<double> offsets;
        // The limit ends the loop when no completion ever comes; the checks below then fail
        // instead of the test hanging.
        for (int i = 0; i < 600 && stepCompletes.empty(); ++i) {
            tick();
            auto shown = popups();
            // Offsets are measured anew whenever more popups are up than before, so they come from
            // the first tick that shows the largest number, when the popups still stand as they
            // were placed.
            if (shown.size() > most) {
                most = shown.size();
                offsets.clear();
                for (auto* popup : shown) offsets.push_back(popup->y() - shown.front()->y());
            }
        }
        EXPECT_EQ(most, c.popups);
        // The popups stack upwards, 20 pixels each: three stand at 0, -20 and -40 from the first.
        for (size_t i = 0; i < offsets.size(); ++i) EXPECT_DOUBLE_EQ(offsets[i], -20.0 * static_cast<double>(i));
        // Time goes on after the first completion, so a second one or a popup left behind would be
        // noticed.
        run(500);
        EXPECT_EQ(stepCompletes.size(), 1u);
        EXPECT_TRUE(popups().empty());
    }
}

TEST_F(Playback, EachWalkEndAndOpenedBoxCompletesItsStep) {
    dispatcher()->simpleDispatch(StepEvent::OPEN_BOX, runtime::Value::object({{"id", 6}}));
    EXPECT_EQ(stepCompletes.size(), 1u);  // at once
    dispatcher()->simpleDispatch(StepEvent::END_IS_MOVE);
    // Two walk ends in a row complete twice. With the box that makes 3.
    dispatcher()->simpleDispatch(StepEvent::END_IS_MOVE);
    run(100);
    EXPECT_EQ(stepCompletes.size(), 3u);
    EXPECT_EQ(scene->effectLayer()->numChildren(), 0);
}

TEST_F(Playback, AForgottenPlaybackStopsListening) {
    EXPECT_EQ(centre->listenerCount(), 8u);  // the walk's and the overlay's signals
    // Both holders have to let go, the fixture's and the static one, before getInstance makes a
    // fresh playback. If the old one still listened, the box below would complete twice.
    centre.reset();
    Centre::disposeStatic();
    centre = Centre::getInstance();
    dispatcher()->simpleDispatch(StepEvent::OPEN_BOX);
    EXPECT_EQ(stepCompletes.size(), 1u);  // not once per instance ever made
}

// A walk of moves, a collection of three gains, an opened box, a battle and the
// end, on the walk clock with the overlay; the battle has a critical hit, a
// dodge, buffs going on and off, buff ticks, both notices, extra steps, and
// ends on a time-out with a level-up.
class ScriptedWalk : public Playback, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Playback::SetUp();
        socket = RecordingSocket::install();
        // Set before the walk starts, so the whole run goes at one speed.
        StepHandOut::multiple = GetParam();
    }
    // The speed, the steps and the controller are static and would otherwise carry over to the
    // next speed's run.
    void TearDown() override {
        MinorController::resetInstance();
        StepHandOut::disposeStatic();
        GameBase::MinorFight::model::StepManager::getInstance()->clearSteps();
        Playback::TearDown();
    }

    // The player moves once, to (x, 0), and no monster moves. Exploration is ten times the step
    // number, so step 3 carries 30; numbers up to 12 still fit a signed byte.
    static std::shared_ptr<mf::SCMD20000Step> step(int no, int x) {
        auto s = std::make_shared<mf::SCMD20000Step>();
        s->a_stepNum = Socket::Int16(no);
        s->b_monMove.clear();
        s->c_playerMove.clear();
        auto move = std::make_shared<mf::SCMD20000Move>();
        move->a_x = Socket::Int8(x);
        move->b_y = Socket::Int8(0);
        s->c_playerMove.push_back(move);
        s->d_explor = Socket::Int8(10 * no);
        return s;
    }
    // Gives an event without gains, goods or blood, for the caller to fill in. The test below uses
    // type 2 for the collection, 3 for the box and 1 for the battle.
    static std::shared_ptr<mf::SCMD20000Event> walkEvent(int no, int type, uint32_t key) {
        auto e = std::make_shared<mf::SCMD20000Event>();
        e->a_stepNum = Socket::Int16(no);
        e->b_type = Socket::Int8(type);
        e->c_key = key;
        e->d_gain.clear();
        e->e_goods.clear();
        e->g_bloods.clear();
        e->f_useStep = Socket::Int8(0);
        return e;
    }

    std::shared_ptr<RecordingSocket> socket;
};

TEST_P(ScriptedWalk, RaisesOneStepCompletePerEventAtItsTimes) {
    const int m = GetParam();
    // The wait before the first action shrinks with the speed: 150 ms at 2, 75 at 4 and 50 at 6.
    // The pause between actions goes by the playback's own conversion of the speed instead.
    const double firstAction = 300.0 / m;
    const double gap = 500.0 / Centre::atkIntervalConvert(m);

    auto walk = std::make_shared<mf::SCMD20000>();
    auto hero = std::make_shared<mf::SCMD20000Init>();
    hero->a_Id = 11;
    hero->b_cfgId = Socket::Int16(kAyla);
    hero->c_hp = 500;
    hero->e_maxHp = 1000;
    hero->g_skills.clear();
    walk->a_attenders = {hero};
    walk->d_exAttends.clear();
    // Five steps, with events on 2, 3 and 4. The fifth has none, so the walk's end is a completion
    // of its own.
    for (int no = 1; no <= 5; ++no) walk->b_steps.push_back(step(no, no));
    auto collect = walkEvent(2, 2, 5);
    for (auto [kind, value] : std::vector<std::pair<int, int>>{{1, 10}, {2, 20}}) {
        auto gain = std::make_shared<mf::SCMD20000Gain>();
        gain->a_type = Socket::Int8(kind);
        gain->b_value = Socket::Int16(value);
        collect->d_gain.push_back(gain);
    }
    auto goods = std::make_shared<mf::SCMD20000Goods>();
    goods->a_goodsCfgId = Socket::Int16(301);
    goods->b_num = Socket::Int8(3);
    collect->e_goods.push_back(goods);
    // The key 77 is also the id of the battle record handed over below.
    auto fight = walkEvent(4, 1, 77);
    fight->f_useStep = Socket::Int8(3);
    auto blood = std::make_shared<mf::SCMD20000EventBlood>();
    blood->a_mercId = 11;
    // Differs from what the record alone would leave, 500 - 40 + 5 = 465, so a final 321 shows
    // that the event's blood was put in after the battle.
    blood->b_blood = 321;
    fight->g_bloods.push_back(blood);
    walk->c_events = {collect, walkEvent(3, 3, 6), fight};
    // The steps have to be known before the scene takes the heroes' blood and before the hand-out
    // starts.
    GameBase::MinorFight::model::StepManager::getInstance()->initSteps(*walk);
    scene->initMercBlood(battle().getMyYLConditions());

    auto controller = MinorController::getInstance();
    // The record is delivered before the walk begins and waits until the walk reaches its battle
    // event. Five hits in four actions: the dodged one does no damage but counts as a hit, and the
    // third action strikes both monsters.
    controller->battleProcessHandler(
        record(77, {unit(31, kWolf, 500), unit(32, kOgre, 500)},
               {{100, 11, kPlain, 0, {{31, -120, model::HitInfo::BIT_BAOJI}}, {{31, 1, 2}}},
                {200, 31, kPlain, 0, {{11, 0, model::HitInfo::BIT_SHANBI}}},
                {300, 11, kPlain, 0, {{31, -50}, {32, -60}}, {{31, 1, 0}}},
                {400, 32, kPlain, 0, {{11, -40}}}},
               {{150, 31, -10}, {500, 11, 5}}, {{100, 2, anger(0, 40)}, {300, 1, 0}}, false));
    auto& catalogue = *model::MSSceneManger::getInstance();
    catalogue.actionPower = 20;

    // -1 stands for "not seen yet", which the loop and the checks after it rely on.
    double battleAt = -1, alertAt = -1, closedAt = -1;
    std::vector<double> starts, hitEnds;
    int allComplete = 0;
    // The level-up arrives just as the battle begins, so its effect must be held back until the
    // fighting is over and the alert is closed.
    subs += dispatcher()->addEventListener(StepEvent::BATTLE, runtime::Listener([&] {
                                               battleAt = nowMs;
                                               common::Events::GameDispatcher::sendNotify(
                                                   Module::YingLingNew::Start::controller::YLCommonEvent::MERC_LV_CHANGE,
                                                   runtime::Value::object({{"mercId", 11}, {"lev", 10}}));
                                           }));
    subs += dispatcher()->addEventListener(SceneEvent::END_A_HIT,
                                           runtime::Listener([&] { hitEnds.push_back(nowMs); }));
    subs += dispatcher()->addEventListener(StepEvent::ALL_STEP_COMPLETE, runtime::Listener([&] { ++allComplete; }));

    StepHandOut::getInstance()->start();
    std::vector<double> ends;
    int lastCount = 0;
    int64_t lastEnded = 0;
    for (int i = 0; i < 4000 && allComplete == 0; ++i) {
        tick();
        // An action is stamped with the tick in which the count is seen to have changed, so a time
        // can be late by up to a tick. The 10 ms added to the upper limits below leaves room for
        // that.
        if (centre->actionCount() > lastCount) starts.push_back(nowMs);
        // Follows the count down as well as up, since it returns to 0 when the battle is over.
        lastCount = centre->actionCount();
        if (centre->actionsEnded() > lastEnded) ends.push_back(nowMs);
        lastEnded = centre->actionsEnded();
        if (alertAt < 0 && !Alert::openAlerts().empty()) alertAt = nowMs;
        // The alert is left open for 100 ms, so a battle that completed without waiting for it
        // would show up as too early.
        if (alertAt >= 0 && closedAt < 0 && nowMs >= alertAt + 100) {
            closeAlert();
            closedAt = nowMs;
        }
    }

    // Collection, box, battle and walk end: one each, and the walk ends once.
    ASSERT_EQ(stepCompletes.size(), 4u);
    EXPECT_EQ(allComplete, 1);
    ASSERT_GE(battleAt, 0);
    ASSERT_EQ(starts.size(), 4u);
    // Measured from the battle event, not from the walk's start.
    EXPECT_GE(starts[0] - battleAt, firstAction);
    EXPECT_LT(starts[0] - battleAt, firstAction + 10);
    ASSERT_EQ(ends.size(), 4u);
    for (size_t i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE(i);
        // Never before its hits are over.
        const double lastHit = *std::max_element(hitEnds.begin(), hitEnds.end(), [&](double a, double b) {
            // Hits that ended after this action rank as -1, so the maximum is the latest hit end
            // up to it. When there is none, the first hit end comes out, which is later than the
            // action's end and fails the check below.
            return (a <= ends[i] ? a : -1) < (b <= ends[i] ? b : -1);
        });
        EXPECT_GE(ends[i], lastHit);
        EXPECT_GE(ends[i], starts[i]);
        if (i + 1 < starts.size()) {
            // The pause counts from one action's end to the next one's start, so a long action
            // pushes back those after it.
            EXPECT_GE(starts[i + 1] - ends[i], gap);
            EXPECT_LT(starts[i + 1] - ends[i], gap + 10);
        }
    }
    // One for each hit, the dodged one included: 1 + 1 + 2 + 1.
    EXPECT_EQ(hitEnds.size(), 5u);
    // Result and time-out effects, then the alert; the level-up effect after it closes.
    ASSERT_GE(alertAt, 0);
    EXPECT_GT(alertAt, ends.back());
    EXPECT_LE(alertAt - ends.back(), 100);
    // Completions come in walk order, so index 2 is the battle. It has to wait for the alert, then
    // come within 30 ms of its closing.
    EXPECT_GT(stepCompletes[2], closedAt);
    EXPECT_LE(stepCompletes[2] - closedAt, 30);
    EXPECT_LT(stepCompletes[0], battleAt);
    EXPECT_LT(stepCompletes[1], battleAt);

    // Model changes: hits and ticks applied, the blood after the event, extra steps paid.
    EXPECT_EQ(battle().getCondition(31)->hp, 500 - 120 - 10 - 50);
    EXPECT_EQ(battle().getCondition(32)->hp, 440);
    EXPECT_EQ(battle().getCondition(11)->hp, 321);
    EXPECT_EQ(battle().teamAnger(), 40);
    // The battle event costs 3 extra steps: 20 - 3 = 17, and nothing of them stays pending.
    EXPECT_EQ(catalogue.actionPower, 17);
    EXPECT_EQ(StepHandOut::extraStep, 0);
    EXPECT_EQ(centre->actionCount(), 0);
    EXPECT_TRUE(centre->reports().empty());
    EXPECT_FALSE(centre->inBattle());
    EXPECT_EQ(scene->effectLayer()->numChildren(), 0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ScriptedWalk, ::testing::Values(2, 4, 6));

TEST_F(Playback, AHandBattleTurnEndsWithItsFogAndTheLastTurnCompletes) {
    startBattle({unit(11, kAyla, 500)}, {unit(31, kWolf, 500)});
    // The last argument is the turn to follow. With 2 the battle goes on, so no completion is due
    // when this turn has played out.
    battle().setBattleProcess(record(8, {unit(31, kWolf, 500)}, {{100, 11, kPlain, 0, {{31, -20}}}}, {}, {}, true,
                                     2, 2));
    dispatcher()->simpleDispatch(StepEvent::BATTLE);
    run(3000);
    EXPECT_TRUE(stepCompletes.empty());
    // Between turns the playback is idle, although the battle as a whole has not ended.
    EXPECT_FALSE(centre->inBattle());
    EXPECT_EQ(scene->effectLayer()->numChildren(), 0);  // this turn's fog is gone

    // This record brings no monsters, so the wolf keeps what the first turn left: 500 - 20 - 20 =
    // 460. A following turn of -1 makes it the last.
    battle().setBattleProcess(record(8, {}, {{500, 11, kPlain, 0, {{31, -20}}}}, {}, {}, true, 2, -1));
    dispatcher()->simpleDispatch(StepEvent::BATTLE);
    run(3000);
    EXPECT_EQ(stepCompletes.size(), 1u);
    EXPECT_EQ(battle().getCondition(31)->hp, 460);

    // A turn without actions and none to follow completes at once.
    battle().setBattleProcess(record(8, {}, {}, {}, {}, true, 2, -1));
    dispatcher()->simpleDispatch(StepEvent::BATTLE);
    // No clock runs in between, so the completion must come from within the dispatch.
    EXPECT_EQ(stepCompletes.size(), 2u);
}

// A hand battle played by hand to its end: each turn's record carries the
// hero's cool-downs, the skill bar offers what is ready, a tap on a cooling
// slot chooses nothing, a tap on a ready one sends the choice, and the server's
// next turn plays until the last one completes the battle.
TEST_F(Playback, AManualBattleIsPlayedToItsEndByTappingSkills) {
    namespace mf = Socket::minorFightCmd;
    // The hero's two skills fill slots 1 and 2 in this order, which is why a tap on slot 1 is
    // expected to send kPlain and one on slot 2 kBullet.
    startBattle({unit(11, kAyla, 500, 1000, {kPlain, kBullet})}, {unit(31, kWolf, 500)});
    // Builds one turn in which the hero hits the wolf. Only the opening turn, the one followed by
    // 2, lists the monster; a later one must not put its blood back to 500. cds holds a cool-down
    // for each of the four slots.
    const auto turn = [&](int next, std::array<int, 4> cds, int damage) {
        auto r = record(8, next == 2 ? std::vector<Unit>{unit(31, kWolf, 500)} : std::vector<Unit>{},
                        {{100, 11, kPlain, 0, {{31, damage}}}}, {}, {}, true, 2, next);
        auto cd = std::make_shared<mf::SCMD2100SkillCD>();
        cd->a_id = 11;
        cd->b_cd1 = Socket::Int8(static_cast<int8_t>(cds[0]));
        cd->c_cd2 = Socket::Int8(static_cast<int8_t>(cds[1]));
        cd->d_cd3 = Socket::Int8(static_cast<int8_t>(cds[2]));
        cd->e_cd4 = Socket::Int8(static_cast<int8_t>(cds[3]));
        r->l_skill_cd.push_back(cd);
        return r;
    };
    const auto slot = [&](int n) { return item("_skill" + std::to_string(n)); };
    // A tap is a press and a release on the same slot; the clock then runs on for 200 ms before
    // anything is checked.
    const auto tap = [&](int n) {
        touchOn(slot(n), engine::events::TouchPhase::BEGAN);
        touchOn(slot(n), engine::events::TouchPhase::ENDED);
        run(200);
    };
    // The server's answers to the choices: the next turns, the last one ending the fight.
    std::vector<std::shared_ptr<mf::SCMD2100>> answers = {turn(3, {0, 0, 0, 0}, -200), turn(-1, {0, 1, 0, 0}, -100)};
    // Counts the choices sent so far and is at the same time the index of the next answer.
    size_t answered = 0;
    const auto play = [&](const std::shared_ptr<mf::SCMD2100>& r) {
        battle().setBattleProcess(r);
        dispatcher()->simpleDispatch(StepEvent::BATTLE);
        run(3000);
    };

    play(turn(2, {0, 2, 0, 0}, -100));
    // Turn 1 has slot 2 cooling, so a tap on it sends nothing and slot 1 is used. Turn 2 has it
    // ready and uses it. The second answer is the last turn, and the completion ends the loop,
    // well before the limit of 5.
    for (int turns = 0; turns < 5 && stepCompletes.empty(); ++turns) {
        ASSERT_TRUE(scene->isInSelect()) << "turn " << turns + 1 << " offers the skills";
        ASSERT_EQ(scene->curMercId(), 11);
        // The label is empty when the slot is ready and otherwise shows the turns left.
        const std::string cooling = scene->t("_cd", slot(2))->text();
        if (!cooling.empty()) {
            EXPECT_EQ(cooling, "2");
            tap(2);
            EXPECT_EQ(sent.size(), answered) << "a cooling skill is not chosen";
        }
        tap(cooling.empty() ? 2 : 1);
        ASSERT_EQ(sent.size(), answered + 1) << "the tap sent the turn's choice";
        EXPECT_EQ(sent.back(), (std::vector<std::pair<int, int>>{{11, cooling.empty() ? kBullet : kPlain}}));
        // A further turn than the two prepared stops the test here instead of reading past the
        // answers.
        ASSERT_LT(answered, answers.size());
        play(answers[answered++]);
    }
    EXPECT_EQ(answered, 2u);
    EXPECT_EQ(stepCompletes.size(), 1u) << "the last turn ends the battle";
    // 500 - 100 - 200 - 100 leaves 100.
    EXPECT_EQ(battle().getCondition(31)->hp, 100);
}

// With the scene's own movies present: the fog and result movies loaded once
// stay with the scene from battle to battle (held, not loaded again) and are
// given back when the scene is emptied.
TEST_F(Playback, BattlesInARowWithTheSceneMoviesEachComplete) {
    const std::string common = std::string(GameBase::MinorFight::view::unit::MSUnit::BASE_PATH) + "common/";
    // Written for both map kinds, because which folder the scene reads is only asked for further
    // down, with isNewMap.
    for (const char* folder : {"old/", "new/"})
        for (const char* movie : {"fog", "win0"}) writeAtlas(common + folder + movie + ".atf", 2, 20, 20);
    for (const char* movie : {"1", "5"})
        writeAtlas(std::string(MinorScene::FIGHT_EFFECT_DIR) + movie + ".atf", 2, 20, 20);
    startBattle({unit(11, kAyla, 500)}, {unit(31, kWolf, 500)});
    const std::string folder = scene->isNewMap() ? "new/" : "old/";
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        battle().setBattleProcess(record(8, {unit(31, kWolf, 500)}, {{100, 11, kPlain, 0, {{31, -20}}}}));
        dispatcher()->simpleDispatch(StepEvent::BATTLE);
        run(5000);
        EXPECT_EQ(stepCompletes.size(), static_cast<size_t>(round));
        EXPECT_FALSE(centre->inBattle());
        EXPECT_EQ(scene->effectLayer()->numChildren(), 0);
        // The count has to stay at 1 after each round: 0 would mean the movie was let go between
        // battles, 2 that a battle took it again without giving it back.
        for (const char* movie : {"fog", "win0"})
            EXPECT_EQ(store().getRerenceCount(common + folder + movie + ".atf"), 1) << movie;
    }
    // Emptying the scene gives up the reference it held across the battles.
    scene->dispose();
    for (const char* movie : {"fog", "win0"}) EXPECT_EQ(store().getRerenceCount(common + folder + movie + ".atf"), 0);
}

// No record names where a skill's effect plays: it plays where the role stands, as
// the fog does, and not at the map's corner.
TEST_F(Playback, ASkillEffectPlaysAtTheRole) {
    auto role = std::make_shared<GameBase::MinorFight::view::unit::MSUnit>();
    scene->addUnit(0, MinorScene::ROLE, role, runtime::Point(3, 3));
    // Moved off the origin by hand, so that an effect left at the map's corner cannot pass for one
    // placed at the role.
    role->setX(120);
    role->setY(80);
    startBattle({unit(11, kAyla, 500)}, {unit(31, kWolf, 500)});
    battle().setBattleProcess(record(8, {unit(31, kWolf, 500)}, {{100, 11, kPlain, 0, {{31, -20}}}}));
    dispatcher()->simpleDispatch(StepEvent::BATTLE);
    // Stops at the first action, while the fog and the skill effect are both still up.
    for (int i = 0; i < 600 && centre->actionCount() == 0; ++i) tick();
    ASSERT_EQ(centre->actionCount(), 1);
    const auto& effects = *scene->effectLayer();
    ASSERT_EQ(effects.numChildren(), 2);  // the fog and the action's skill effect
    for (int i = 0; i < effects.numChildren(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(effects.getChildAt(i)->x(), 120);
        EXPECT_EQ(effects.getChildAt(i)->y(), 80);
    }
    run(5000);
    EXPECT_EQ(stepCompletes.size(), 1u);
}

// What a battle's first frames would make comes with its start: the monsters'
// labels are rendered, each item holds its hidden hit flash and the numbers
// of an action's hits wait in the pool; the battle then plays as before.
TEST_F(Playback, ABattlesStartRendersTheLabelsAndReadiesWhatItsFirstHitsShow) {
    startBattle({unit(11, kAyla, 500)}, {unit(31, kWolf, 500), unit(32, kWolf, 500)});
    battle().setBattleProcess(
        record(8, {unit(31, kWolf, 500), unit(32, kWolf, 500)}, {{100, 11, kPlain, 0, {{31, -20}, {32, -20}}}}));
    // Emptied first, so that what the pool holds afterwards was put there by this battle's start.
    common::ObjectPool::ObjectPool::getPool<scene::effect::NumTxt>().clear();
    dispatcher()->simpleDispatch(StepEvent::BATTLE);
    // No tick has passed since the dispatch, so everything checked here must have been made within
    // it.
    for (int32_t id : {31, 32}) {
        SCOPED_TRACE(id);
        auto* monster = scene->monsterItemDic().at(id);
        auto* level = scene->t("_N_label_level", monster);
        ASSERT_TRUE(level);
        // No redraw pending means the text has already been rendered and will not cost a frame
        // later.
        EXPECT_FALSE(level->requiresRedraw());
        auto* flash = monster->getChildByName(MinorScene::HIT_FLASH);
        ASSERT_TRUE(flash);
        EXPECT_FALSE(flash->visible());
    }
    // The action has two hits, each needing a number.
    EXPECT_GE(common::ObjectPool::ObjectPool::getPoolSize<scene::effect::NumTxt>(), 2);
    run(5000);
    EXPECT_EQ(stepCompletes.size(), 1u);
    EXPECT_FALSE(centre->inBattle());
}

// A hit movie's atlas the battle's start loaded goes back to the store with the
// battle, though no hit came to show it.
TEST_F(Playback, AHitAtlasLoadedAtTheStartGoesWithTheBattleWhenNoHitShowedIt) {
    const std::string path = std::string(MinorScene::FIGHT_EFFECT_DIR) + "1.atf";
    writeAtlas(path, 2, 20, 20);
    startBattle({unit(11, kAyla, 500)}, {unit(31, kWolf, 500)});
    battle().setBattleProcess(record(8, {unit(31, kWolf, 500)}, {{100, 11, kPlain, 0, {{31, -20}}}}));
    dispatcher()->simpleDispatch(StepEvent::BATTLE);
    // Runs just until the atlas has arrived. The check on actionCount after it makes sure that no
    // action, and so no hit, has begun by then.
    for (int i = 0; i < 600 && !store().hasTextureAltas(path); ++i) tick();
    ASSERT_TRUE(store().hasTextureAltas(path));
    ASSERT_EQ(centre->actionCount(), 0);
    scene->dispose();
    EXPECT_EQ(store().getRerenceCount(path), 0);
    // Dropping unused textures must take the atlas with it; a reference still held somewhere would
    // keep it in the store.
    store().clearStackTexture();
    EXPECT_FALSE(store().hasTextureAltas(path));
}

TEST_F(Playback, EmptyingTheSceneEndsTheRunWithoutCompletingIt) {
    startBattle({unit(11, kAyla, 500)}, {unit(31, kWolf, 500)});
    battle().setBattleProcess(record(9, {unit(31, kWolf, 500)},
                                     {{100, 11, kPlain, 0, {{31, -20}}}, {200, 11, kPlain, 0, {{31, -20}}}}));
    dispatcher()->simpleDispatch(StepEvent::BATTLE);
    run(200);
    EXPECT_TRUE(centre->inBattle());
    // Emptied in the middle of a battle that still has a second action to play.
    scene->dispose();
    EXPECT_FALSE(centre->inBattle());
    run(3000);
    EXPECT_TRUE(stepCompletes.empty());
    // The second action never starts: the count stays at the one begun before the scene was
    // emptied.
    EXPECT_EQ(centre->actionCount(), 1);
}

TEST_F(Playback, TheBattleLogIsWrittenOnlyWhenAskedAndTheLinesAlwaysGo) {
    auto socket = RecordingSocket::install();
    auto controller = MinorController::getInstance();
    for (bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        runtime::Settings::set(Centre::LOG_SETTING, asked ? "1" : "0");
        startBattle({unit(11, kAyla, 500)}, {unit(31, kWolf, 500)});
        battle().setBattleProcess(record(3, {unit(31, kWolf, 500)}, {{100, 11, kPlain, 0, {{31, -20}}}}));
        // Each round has its own id and therefore its own file name, so the file written when
        // asked cannot be mistaken for one of the round before.
        controller->lastBattleId = asked ? 42 : 41;
        dispatcher()->simpleDispatch(StepEvent::BATTLE);
        run(3000);
        // The lines are handed on and cleared in both rounds; the setting decides only about the
        // file.
        EXPECT_TRUE(centre->reports().empty());
        const std::string path = std::string(Centre::LOG_FOLDER) + std::to_string(controller->lastBattleId) + ".txt";
        EXPECT_EQ(common::File::FileUtil::exist(path), asked);
    }
    MinorController::resetInstance();
    auto file = runtime::File(std::string(Centre::LOG_FOLDER) + "42.txt");
    // A file that cannot be read becomes an empty text and so a failed comparison.
    EXPECT_EQ(common::File::FileUtil::readToString(&file, "utf-8").value_or(""),
              "Ayla<965>SlashWolf<969>20<970>");
}

TEST_F(Playback, ResultsGoToThePopUpByFightType) {
    auto& catalogue = *model::MSSceneManger::getInstance();
    std::vector<std::pair<int, std::shared_ptr<mf::SCMD2003>>> shown;
    int offers = 0;
    // Records what the playback hands on. It refers to the test's own shown and offers, so the
    // scoped provider is declared after them and goes first.
    struct PopUp : GameBase::MinorFight::view::MinorViewEventCenterAsks {
        PopUp(std::vector<std::pair<int, std::shared_ptr<mf::SCMD2003>>>& shown, int& offers)
            : shown(shown), offers(offers) {}
        void showResult(int32_t type, const std::shared_ptr<mf::SCMD2003>& msg) override {
            shown.emplace_back(type, msg);
        }
        void bossAttack(const std::shared_ptr<Socket::bossAttackCmd::SCMD2201>&) override { ++offers; }
        std::vector<std::pair<int, std::shared_ptr<mf::SCMD2003>>>& shown;
        int& offers;
    };
    ::common::Seams::ScopedProvider<GameBase::MinorFight::view::MinorViewEventCenterAsks> popUp(
        std::make_shared<PopUp>(shown, offers));
    int counted = 0;
    subs += common::Events::GameDispatcher::addNotify(Centre::COPY_COUNTER, runtime::Listener([&] { ++counted; }));

    struct Case {
        int fightType, sceneId;
        int type;
    };
    // A guild result whatever the dungeon; the dungeon's type; a dungeon without a row.
    const std::vector<Case> cases = {{9, 101, 12}, {1, 107, 7}, {1, 999, 0}};
    scene->setIsPop(true);
    for (const auto& c : cases) {
        auto msg = std::make_shared<mf::SCMD2003>();
        msg->a_fightType = Socket::Int8(c.fightType);
        msg->b_isWin = Socket::Int8(1);
        msg->n_awardCopyId = Socket::Int16(c.sceneId);
        catalogue.sceneId = c.sceneId;
        centre->copyResultHandler(msg);
        // The pair compares the message by pointer: the pop-up gets the same object that came in,
        // not a copy.
        EXPECT_EQ(shown.back(), std::make_pair(c.type, msg));
        EXPECT_EQ(catalogue.awardSceneId, c.sceneId);
        EXPECT_FALSE(scene->isPop());
    }
    // One count per result, the one without a dungeon row included.
    EXPECT_EQ(counted, 3);
    EXPECT_TRUE(traced("no dungeon row 999"));
    centre->bossAttackHandler(std::make_shared<Socket::bossAttackCmd::SCMD2201>());
    EXPECT_EQ(offers, 1);
}

}  // namespace
}  // namespace battletest
