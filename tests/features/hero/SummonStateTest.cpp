// The summoning controller and summon state against the loopback peer with a
// stepped clock: the first requests, the free-summon tick and what it
// publishes, the luck meter, the free-use counts and a summon's result.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercZhaoHuanCfgVo.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/controller/YLZhaoHuanController.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/YLZhaoHuanManager.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/yinglingCmd/CCMD1514.h"
#include "net/Socket/yinglingCmd/SCMD1514.h"
#include "net/Socket/yinglingCmd/SCMD1514Info.h"
#include "net/Socket/yinglingCmd/SCMD1526.h"
#include "net/Socket/yinglingCmd/SCMD1526Info.h"
#include "net/Socket/yinglingCmd/SCMD1527.h"
#include "net/Socket/yinglingCmd/SCMD1528.h"
#include "net/Socket/yinglingCmd/SCMD1528Info.h"
#include "services/common/Consts/Global.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Time/TimerManage.h"
#include "tests/features/hero/support/HeroEnv.h"
#include "tests/features/hero/support/SummonFixtures.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ServerSession.h"

using namespace herotest;
using Module::YingLingNew::ZhaoHuan::controller::YLZhaoHuanController;
using Module::YingLingNew::ZhaoHuan::model::YLZhaoHuanManager;
using testsupport::runLoopUntil;
namespace msg = Socket::yinglingCmd;

namespace {

// Drives the controller over a real session and records what comes out in two lists: published
// holds messages from the game-wide dispatcher, ownEvents holds events raised by the summon
// manager itself. A test sends server messages, steps time with tick(), then compares whole lists,
// so both the content and the order of the events are checked.
class SummonState : public HeroEnv {
protected:
    void SetUp() override {
        HeroEnv::SetUp();
        writeSummonKinds(bundle);
        ASSERT_TRUE(session.connect());
        // The peer needs the layout of the client's result request to turn its bytes back into a
        // CCMD1514, which the free-summon test casts to and reads.
        session.peer().knowClientMessage(YLZhaoHuanController::CMD_RESULT, msg::CCMD1514::describe());
        // Server time is in milliseconds while NOW_S and the free moments are in seconds, hence
        // the factor 1000.
        GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(NOW_S * 1000.0);
        ::common::Consts::Global::IsShowMenuTip_SYS = false;
        ::common::Consts::Global::IsShowMenuTip_ZH = false;
        // A message with a map is recorded as its type, a space and the payload text; one without
        // a map is recorded as its bare type, as evt_show_content_24 is.
        for (const char* type :
             {YLZhaoHuanManager::MAIN_TAB_MSG_CHANGE, YLZhaoHuanManager::NEW_TIP_STATUS_CHANGE, "evt_show_content_24"})
            mBus += ::common::Events::GameDispatcher::addNotify(
                type, runtime::Listener([this](::common::Events::ParamEvent* e) {
                    published.push_back(e->type() + (e->param.isMap() ? " " + payload(e->param) : ""));
                }));
        auto state = YLZhaoHuanManager::getInstance();
        // The type is captured by value because the loop variable has gone by the time an event
        // fires.
        for (const char* type : {YLZhaoHuanManager::EVENT_REMAIN_TIME_CHG, YLZhaoHuanManager::EVENT_LUCY_V_CHG,
                                 YLZhaoHuanManager::EVENT_FREE_LIST_CHG, YLZhaoHuanManager::ZH_RESULT_CHG})
            mBus += state->addEventListener(type, runtime::Listener([this, type] { ownEvents.push_back(type); }));
        controller = YLZhaoHuanController::getInstance();
    }
    void TearDown() override {
        // The listeners capture this fixture, so they go first; nothing raised during the rest of
        // the teardown can then reach the lists.
        mBus.clear();
        controller.reset();
        ::common::Consts::Global::IsShowMenuTip_ZH = false;
        HeroEnv::TearDown();
        ::common::Time::TimerManage::disposeInstance();
    }
    // Flattens a payload to one comparable string. The second field is key, or show when there is
    // no key, and msgNum is added only if present: type 5, key 319, msgNum 0 gives {5,319,0},
    // while type 5 with show false gives {5,false}.
    static std::string payload(const runtime::Value& v) {
        return "{" + v.get("type").toString() + "," + v.get(v.get("key").isNullish() ? "show" : "key").toString() +
               (v.get("msgNum").isNullish() ? "" : "," + v.get("msgNum").toString()) + "}";
    }
    // Sends a frame and waits until the controller has handled it.
    void serverSends(uint16_t id, const Socket::MessageBody& body) {
        // A failed assertion here returns from this helper alone; the calling test runs on, and
        // the message id in the output tells which send failed.
        ASSERT_TRUE(session.serverSends(id, body)) << id;
    }
    // One second on the server's clock and on the frame-driven timers.
    void tick() {
        // The clock moves before the timers run, so a handler fired by this frame already sees the
        // new second. In the other order a free moment would be noticed one tick late.
        session.clock().advance(1000);
        ::common::Time::TimerManage::getInstance().newFrameHandler(1.0);
    }

    testsupport::ServerSession session;
    std::shared_ptr<YLZhaoHuanController> controller;
    std::vector<std::string> published;
    std::vector<std::string> ownEvents;
    // Declared last so that it is destroyed first, before the vectors its listeners write to.
    runtime::Subscriptions mBus;
};

TEST_F(SummonState, TheFirstDataAskForTheFreeMomentsThenTheLuckMeterWithEmptyBodies) {
    controller->InitServerData();
    // Requests reach the peer only while the loop runs, and the assertion also guards the indexing
    // of got[0] and got[1] below.
    ASSERT_TRUE(runLoopUntil([&] { return session.peer().received().size() >= 2; }));
    const auto& got = session.peer().received();
    EXPECT_EQ(got[0].id, 1526);
    EXPECT_EQ(got[1].id, 1527);
    // An empty body leaves just the two id bytes after the length, which is why the frame's length
    // is 2; 0x05F6 is 1526, high byte first.
    EXPECT_TRUE(got[0].body.empty());
    EXPECT_TRUE(got[1].body.empty());
    // Frame: length 2, then the id.
    EXPECT_EQ(got[0].frame, (std::vector<uint8_t>{0x00, 0x02, 0x05, 0xF6}));
}

// Three seconds pass without a 1526 message, so the manager must not have started its tick, and
// not even a count of zero may be published.
TEST_F(SummonState, NoTickPublishesBeforeTheFirstFreeMoments) {
    for (int i = 0; i < 3; ++i) tick();
    EXPECT_TRUE(published.empty());
    EXPECT_FALSE(YLZhaoHuanManager::getInstance()->ticking());
}

// The count starts out unpublished, so the first tick must report even a zero. With the daily
// moment at NOW_S + 2, one tick leaves a second to go and the count is 0; the second tick reaches
// the moment and the count becomes 1.
TEST_F(SummonState, TheFirstTickPublishesTheCountThenOnlyChanges) {
    serverSends(1528, freeUses({{KIND_DAILY, 2}, {KIND_FREE, 1}}));
    // The daily kind is free in two seconds, the other one in an hour.
    serverSends(1526, freeMoments({{KIND_DAILY, NOW_S + 2}, {KIND_FREE, NOW_S + 3600}}));
    // The order follows the two messages: 1528 changes the free list, then 1526 changes the
    // remaining times. Neither publishes anything on the bus before a tick.
    EXPECT_EQ(ownEvents, (std::vector<std::string>{YLZhaoHuanManager::EVENT_FREE_LIST_CHG,
                                                   YLZhaoHuanManager::EVENT_REMAIN_TIME_CHG}));
    EXPECT_TRUE(published.empty());
    tick();  // one second left: nothing is free, and the first tick says so
    EXPECT_EQ(published,
              (std::vector<std::string>{"MAIN_TAB_MSG_CHANGE {5,319,0}", "NEW_TIP_STATUS_CHANGE {5,false}"}));
    published.clear();
    tick();  // the moment itself counts
    EXPECT_EQ(published, (std::vector<std::string>{"MAIN_TAB_MSG_CHANGE {5,319,1}", "NEW_TIP_STATUS_CHANGE {5,true}"}));
    EXPECT_TRUE(::common::Consts::Global::IsShowMenuTip_ZH);
    published.clear();
    // The other kind is still almost an hour away, so the count stays at 1 and unchanged ticks
    // must be silent.
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_TRUE(published.empty());
}

TEST_F(SummonState, KindsUsedUpUnknownOrUnlistedNeverCount) {
    // The daily kind has no use left, kind 7 is no free kind, and the other
    // free kind never got a count.
    serverSends(1528, freeUses({{KIND_DAILY, 0}}));
    serverSends(1526, freeMoments({{KIND_DAILY, NOW_S - 100}, {KIND_FREE, NOW_S - 100}, {7, NOW_S - 100}}));
    // All three moments have passed, so only the use counts and the list of free kinds can keep
    // the result at 0.
    tick();
    EXPECT_EQ(YLZhaoHuanManager::getInstance()->lastOKCount(), 0);
    // The moments are not sent again: the next tick must combine the new count with the moments
    // already held, which makes exactly one kind ready.
    serverSends(1528, freeUses({{KIND_FREE, 1}}));
    tick();
    EXPECT_EQ(YLZhaoHuanManager::getInstance()->lastOKCount(), 1);
}

TEST_F(SummonState, ASecondFreeMomentsMessageLeavesOneTick) {
    serverSends(1528, freeUses({{KIND_FREE, 1}}));
    serverSends(1526, freeMoments({{KIND_FREE, NOW_S + 5}}));
    serverSends(1526, freeMoments({{KIND_FREE, NOW_S + 5}}));
    auto state = YLZhaoHuanManager::getInstance();
    // Set so that ticks raise the manager's own redraw event, which is what this test counts.
    state->IsNotifyRemainChg = true;
    // Drops the events the three messages raised, leaving just those from the ticks. Two timers
    // running side by side would give four here.
    ownEvents.clear();
    tick();
    tick();
    // One redraw per second, not two.
    EXPECT_EQ(ownEvents.size(), 2u);
    EXPECT_EQ(state->GetRemainTime(KIND_FREE), NOW_S + 5);
}

TEST_F(SummonState, MomentsKeepTheirSixtyFourBitDistance) {
    // Seconds after 2038 and the server's milliseconds stay apart in 64 bits.
    const int32_t moment = 2'000'000'000;
    // 2,000,000,000 s is 2,000,000,000,000 ms, far beyond 32 bits, so the multiplication must be
    // done in a wider type; less 1,999,999,999,000 it leaves 1000.
    EXPECT_EQ(YLZhaoHuanManager::msUntil(moment, 1'999'999'999'000.0), 1000);
    EXPECT_FALSE(YLZhaoHuanManager::isReady(moment, 1'999'999'999'000.0));
    EXPECT_TRUE(YLZhaoHuanManager::isReady(moment, 1'999'999'999'999.9));  // less than 1 ms left
    EXPECT_TRUE(YLZhaoHuanManager::isReady(0, 1'999'999'999'000.0));       // unreported
    EXPECT_TRUE(YLZhaoHuanManager::isReady(moment, std::nan("")));         // no server time yet
}

TEST_F(SummonState, TheLuckMeterAndTheCountsReachTheState) {
    auto luck = std::make_shared<msg::SCMD1527>();
    luck->a_Current = Socket::Int32(30);
    luck->b_Max = Socket::Int32(300);
    serverSends(1527, luck);
    auto state = YLZhaoHuanManager::getInstance();
    EXPECT_EQ(state->GetLuckCurr(), 30);
    EXPECT_EQ(state->GetLuckMax(), 300);
    // Current and maximum arrive in one message and must raise a single event, not one per value.
    EXPECT_EQ(ownEvents, std::vector<std::string>{YLZhaoHuanManager::EVENT_LUCY_V_CHG});
}

TEST_F(SummonState, AResultIsKeptAndOpensTheResultArea) {
    serverSends(1514, drawOf({{1, BRANN, 1, 0}}));
    auto state = YLZhaoHuanManager::getInstance();
    // Stops the test before the next line dereferences a missing result.
    ASSERT_TRUE(state->ZHResultCmd());
    EXPECT_EQ(state->ZHResultCmd()->a_mercList.size(), 1u);
    EXPECT_EQ(ownEvents, std::vector<std::string>{YLZhaoHuanManager::ZH_RESULT_CHG});
    EXPECT_EQ(published, std::vector<std::string>{"evt_show_content_24"});
}

TEST_F(SummonState, AFreeSummonSendsTheKindThenAsksForMomentsAndCounts) {
    auto kind = store().getZhVo(KIND_DAILY);
    ASSERT_TRUE(kind);
    // The summon goes through the start controller, not the fixture's; the two follow-up requests
    // refresh the moments and counts that the summon changes.
    Module::YingLingNew::Start::controller::YLStartController::getInstance()->zhaoHuanFree(kind, 2);
    ASSERT_TRUE(runLoopUntil([&] { return session.peer().received().size() >= 3; }));
    EXPECT_EQ(session.peer().receivedIds(), (std::vector<uint16_t>{1514, 1526, 1528}));
    // The cast yields null if the peer decoded another type, so it is asserted before the kind is
    // read.
    auto sent = std::dynamic_pointer_cast<msg::CCMD1514>(session.peer().received()[0].message);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->a_type->value, KIND_DAILY);
    EXPECT_TRUE(YLZhaoHuanManager::getInstance()->IsLastCallFree);
}

}  // namespace
