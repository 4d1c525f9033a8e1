// The boss attack's model and controller against the loopback peer: the list
// order, the requests byte for byte, the replies read from their bytes, the
// cool-down's clearing behind the spend tip, the fight entering its scene and
// the award asked by the run's end of copy type 5.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/controller/MinorControllerBossAsks.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/boss/Module/bossAttack/control/BossAttackController.h"
#include "features/boss/Module/bossAttack/event/BossAttackEvent.h"
#include "features/boss/Module/bossAttack/model/BossAttackManager.h"
#include "mainscreen/Module/mainpage/controller/MainpageBossAsks.h"
#include "net/Socket/bossAttackCmd/SCMD2207Node.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Seams/Seam.h"
#include "tests/features/boss/support/BossEnv.h"
#include "tests/features/boss/support/Wire.h"

namespace bosstest {
namespace {

using Module::bossAttack::control::BossAttackController;
using Module::bossAttack::event::BossAttackEvent;
using Module::bossAttack::model::BossAttackManager;
using Node = Socket::bossAttackCmd::SCMD2207Node;

// The leave time is in seconds and is narrowed to the record's 32-bit field. The total power is
// fixed at 100, since the order under test depends only on power and leave time.
std::shared_ptr<Node> boss(int32_t id, int32_t power, int64_t leaves) {
    auto n = std::make_shared<Node>();
    n->a_bossId = id;
    n->b_mgId = kBossGroup;
    n->c_power = power;
    n->d_totalPower = 100;
    n->e_time = static_cast<int32_t>(leaves);
    return n;
}

// Reduces a list to its ids so that an order can be compared and printed. It dereferences each
// element, so a null left in by the sorting would crash here.
std::vector<int32_t> ids(const BossAttackManager::BossList& list) {
    std::vector<int32_t> out;
    for (const auto& b : list) out.push_back(b->a_bossId);
    return out;
}

TEST(BossAttackOrder, StillHereByPowerThenTimeThenTheGoneReversed) {
    // The clock is handed over in milliseconds while the records carry seconds, so sortOverTime
    // has to bring both to one unit before it compares them.
    const double now = kNowSeconds * 1000.0;
    const int64_t later = kNowSeconds + 600, soon = kNowSeconds + 60, gone = kNowSeconds - 60;
    struct Case {
        const char* name;
        BossAttackManager::BossList list;
        std::vector<int32_t> order;
    };
    // In the mixed case the power order is 1 (40), 2 (20), 3 (10). Only 2 is still here, so it
    // leads, and the gone pair 1, 3 follows turned round, which gives 2, 3, 1.
    const std::vector<Case> cases = {
        {"by power, highest first", {boss(1, 10, later), boss(2, 50, later), boss(3, 30, later)}, {2, 3, 1}},
        {"equal power: later leaving first", {boss(1, 30, soon), boss(2, 30, later)}, {2, 1}},
        {"beaten bosses last among those here", {boss(1, 0, later), boss(2, 5, soon)}, {2, 1}},
        {"the gone after, in reverse", {boss(1, 40, gone), boss(2, 20, later), boss(3, 10, gone)}, {2, 3, 1}},
        {"all gone: the reverse of the power order",
         {boss(1, 10, gone), boss(2, 50, gone), boss(3, 30, gone)},
         {1, 3, 2}},
        {"leaving exactly now is not gone", {boss(1, 10, kNowSeconds), boss(2, 50, gone)}, {1, 2}},
        {"an empty element is left out", {nullptr, boss(1, 10, later)}, {1}},
        {"empty", {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ids(BossAttackManager::sortOverTime(c.list, now)), c.order) << c.name;
}

// Runs the controller and model with a listener on three notices. Each line in heard records the
// cool-down and price as the model held them when the notice fired, so a value stored too late
// shows up in the text.
class BossAttack : public BossEnv {
protected:
    void SetUp() override {
        BossEnv::SetUp();
        // If the environment did not come up, the rest is skipped and ctrl stays null.
        if (!ready()) return;
        GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(kNowSeconds * 1000.0);
        for (const char* type : {BossAttackEvent::BOSS_ATTACK_LIST_CHANGE, BossAttackEvent::BOSS_ATTACK_CD_CHANGE,
                                 "mainpage_open_change"}) {
            // The listener outlives this loop pass, so it captures its own string by value.
            const std::string name = type;
            mBus += ::common::Events::GameDispatcher::addNotify(
                name, runtime::Listener([this, name] {
                    auto m = BossAttackManager::getInstance();
                    heard.push_back(name + " cd=" + std::to_string(m->cd()) + " cost=" + std::to_string(m->cdCost()));
                }));
        }
        ctrl = BossAttackController::getInstance();
        // Drops whatever the set-up has sent, so a test's first reading holds only its own
        // requests.
        frames();
    }
    void TearDown() override {
        // The listeners hold a pointer to this fixture, so they go before the base class tears
        // down and can no longer write to heard.
        mBus.clear();
        ctrl.reset();
        BossEnv::TearDown();
    }
    static std::shared_ptr<BossAttackManager> model() { return BossAttackManager::getInstance(); }
    // The body is the end time in seconds, then the price. A failed ASSERT here leaves only this
    // helper, and the calling test runs on.
    void coolDown(int64_t end, int32_t cost) { ASSERT_TRUE(serverSendsBytes(2202, Wire().i32(end).i32(cost).bytes)); }
    std::shared_ptr<BossAttackController> ctrl;
    std::vector<std::string> heard;
    runtime::Subscriptions mBus;
};

TEST_F(BossAttack, RequestsGoOutByteForByte) {
    // Six calls give seven frames, because init alone asks for both the count (2206) and the
    // cool-down (2202).
    ctrl->init();
    ctrl->sendBossInfoRequest(77);
    ctrl->sendBossListRequest();
    ctrl->sendAwardRequest();
    ctrl->sendFightRequest(300);
    ctrl->sendAwardRequest();
    EXPECT_EQ(frames(), (std::vector<std::string>{askByte(2206), askByte(2202), askInt(2201, 77), askByte(2207),
                                                  askInt(2205, 0), askInt(2204, 300), askInt(2205, 300)}))
        << "an award before any fight names boss 0, after it the boss fought";
}

TEST_F(BossAttack, RepliesFillTheModelAndAnnounceIt) {
    coolDown(kNowSeconds + 90, 25);
    // The model keeps the moment the cool-down ends, not the seconds that remain.
    EXPECT_EQ(model()->cd(), kNowSeconds + 90);
    EXPECT_EQ(heard, std::vector<std::string>{std::string(BossAttackEvent::BOSS_ATTACK_CD_CHANGE) +
                                              " cd=" + std::to_string(kNowSeconds + 90) + " cost=25"})
        << "the price is in place when the cool-down is announced";
    EXPECT_TRUE(model()->inCd());
    heard.clear();

    // The home page reads the count through this seam, so the number is checked both in the model
    // and as the page receives it.
    auto& home = ::common::Seams::Seam<Module::mainpage::controller::MainpageBossAsks>::ask();
    // Going from 2 down to 0 shows that a zero replaces the old count and is announced like any
    // other.
    for (int32_t count : {2, 0}) {
        ASSERT_TRUE(serverSendsBytes(2206, Wire().i16(count).bytes));
        EXPECT_EQ(model()->bossNum(), count);
        EXPECT_EQ(home.count(Module::mainpage::controller::MainpageQuery::BossNum), count);
    }
    EXPECT_EQ(heard.size(), 2u) << "each count refreshes the home page";
    heard.clear();

    // Null means that no list has come yet. The empty list further down is a different state, so
    // the two must not be merged.
    EXPECT_EQ(model()->bossAttackList(), nullptr);
    Wire list;
    list.i16(3);
    for (auto [id, power, leaves] : {std::tuple{5, 0, kNowSeconds + 100}, std::tuple{6, 70, kNowSeconds + 100},
                                     std::tuple{7, 90, kNowSeconds - 5}})
        list.i32(id).i32(kBossGroup).i32(power).i32(100).i32(leaves).i16(1).str("Ann").i16(3).str("").i8(1);
    ASSERT_TRUE(serverSendsBytes(2207, list.bytes));
    ASSERT_NE(model()->bossAttackList(), nullptr);
    // Boss 7 has the most power, 90, but left five seconds ago and so comes last. Among those
    // still here, 70 stands before the beaten boss with 0.
    EXPECT_EQ(ids(*model()->bossAttackList()), (std::vector<int32_t>{6, 5, 7}));
    EXPECT_EQ(model()->bossAttackList()->front()->g_discoverName.value_or(""), "Ann");
    ASSERT_TRUE(serverSendsBytes(2207, Wire().i16(0).bytes));
    EXPECT_TRUE(model()->bossAttackList()->empty());
    EXPECT_EQ(heard.size(), 2u) << "an empty list is announced as well";
}

// The tip needs both a price above zero and an end strictly later than now. Otherwise the touch
// does nothing at all.
TEST_F(BossAttack, ClearingAsksFirstAndSendsOnlyOnOk) {
    struct Case {
        const char* name;
        int64_t end;
        int32_t cost;
        std::string tip;
    };
    // The running, priced case must stay last: the lines after the loop answer the tip it leaves
    // open and rely on its cool-down still being in the model.
    const std::vector<Case> cases = {
        {"no price", kNowSeconds + 60, 0, ""},
        {"cool-down over", kNowSeconds - 1, 30, ""},
        {"cool-down ending this very second", kNowSeconds, 30, ""},
        {"running, priced", kNowSeconds + 60, 30, "SaleTip: 3 30"},
    };
    for (const auto& c : cases) {
        coolDown(c.end, c.cost);
        ctrl->clearCD();
        EXPECT_EQ(tip(), c.tip) << c.name;
        EXPECT_TRUE(frames().empty()) << c.name << ": nothing is sent before the answer";
    }
    answerSaleTip("cancelBtn");
    EXPECT_TRUE(frames().empty()) << "cancelled";
    // The cancelled tip is used up, so the clearing has to be asked for again before OK can be
    // pressed.
    ctrl->clearCD();
    answerSaleTip("okBtn");
    EXPECT_EQ(frames(), std::vector<std::string>{askByte(2203)});
    // Sending 2203 does not touch the model. The end time set by the last case is still there.
    EXPECT_EQ(model()->cd(), kNowSeconds + 60) << "the shown cool-down waits for the next 2202";
}

TEST_F(BossAttack, FightEntersTheSceneAndTheRunEndAsksTheAward) {
    ctrl->sendFightRequest(41);
    // The boss is remembered when the request goes out, before any reply, and the later award
    // request takes its id from here.
    EXPECT_EQ(model()->bossId(), 41);
    ASSERT_TRUE(serverSendsBytes(2204, Wire().i16(kCheapCopy).bytes));
    EXPECT_EQ(startedScene(), kCheapCopy);
    // Takes out the fight request and anything the scene's start sent, leaving only the award for
    // the next check.
    frames();
    ::common::Seams::Seam<GameBase::MinorFight::controller::MinorControllerBossAsks>::ask().bossAttackAward();
    EXPECT_EQ(frames(), std::vector<std::string>{askInt(2205, 41)}) << "the run's end of copy type 5";
}

}  // namespace
}  // namespace bosstest
