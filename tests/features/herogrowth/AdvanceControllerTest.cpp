// The advancement rolls' messages: what the server gets for a roll and a price
// query, and what each answer leaves in the store and raises on the bus.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/controller/YLAdvanceCtrl.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/YLAdvanceMgr.h"
#include "net/Socket/yinglingCmd/SCMD1555.h"
#include "net/Socket/yinglingCmd/SCMD1555Info.h"
#include "net/Socket/yinglingCmd/SCMD1556.h"
#include "net/Socket/yinglingCmd/SCMD1557.h"
#include "services/common/Events/EffectMessage.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ServerSession.h"
#include "tests/support/Singletons.h"

using common::Events::GameDispatcher;
using Module::YingLingNew::Start::controller::YLCommonEvent;
using Module::YingLingNew::YLAdvance::controller::YLAdvanceCtrl;
using Module::YingLingNew::YLAdvance::manager::YLAdvanceMgr;
using testsupport::runLoopUntil;
namespace msg = Socket::yinglingCmd;

namespace {

// Runs the advancement controller against a connected test session and compares what goes out and
// what comes back. The fixture listens on the bus for three event types, keeping each type in
// `events` in the order heard and the latest map payload in `word`. A test either calls the
// controller and reads the frames the peer received, or lets the peer send an answer and then
// reads the store and the recorded events. `events` is never cleared within a test, so the counts
// the tests wait for are running totals.
class AdvanceController : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.connect());
        ctrl = YLAdvanceCtrl::getInstance();
        for (const char* type : {YLCommonEvent::MERC_SHOW_ADVANCE_RUN, YLCommonEvent::MERC_ADVANCE_COST_CHANGE,
                                 common::Events::EffectMessage::FlutterWordEffect})
            subs += GameDispatcher::addNotify(type, runtime::Listener([this](common::Events::ParamEvent* e) {
                                                  events.push_back(e->type());
                                                  // Events without a map leave `word` as it was, so it
                                                  // still holds the last floating text's settings when
                                                  // other events follow.
                                                  if (e->param.isMap()) word = e->param;
                                              }));
    }
    void TearDown() override {
        // The listener captures `this`, so the subscriptions go first; the controller reference is
        // dropped next, so the fixture holds none when the singletons end.
        subs.clear();
        ctrl.reset();
        velmora::testing::endAllSingletons();
    }
    // Sends the answer and waits until the bus has heard `n` events in all.
    void answer(uint16_t id, const std::shared_ptr<Socket::Message>& body, size_t n) {
        session.peer().send(id, body);
        ASSERT_TRUE(runLoopUntil([&] { return events.size() >= n; })) << id;
    }

    testsupport::ServerSession session;
    std::shared_ptr<YLAdvanceCtrl> ctrl;
    runtime::Subscriptions subs;
    std::vector<std::string> events;
    runtime::Value word;
};

TEST_F(AdvanceController, RollAndPriceRequestsGoOutAsDeclared) {
    // Hero 7 travels as four bytes with the highest first, 0 0 0 7, and the ten rolls as the
    // single byte 10.
    ctrl->runAdvance(7, 10);
    ctrl->reqCost();
    // Both frames are awaited together because `frames[1]` is read below; their order also shows
    // that the requests leave in the order of the calls.
    ASSERT_TRUE(runLoopUntil([&] { return session.peer().received().size() >= 2; }));
    const auto& frames = session.peer().received();
    EXPECT_EQ(frames[0].id, 1555);
    EXPECT_EQ(frames[0].body, (std::vector<uint8_t>{0, 0, 0, 7, 10}));  // hero id (u32), rolls (i8)
    EXPECT_EQ(frames[1].id, 1556);
    EXPECT_TRUE(frames[1].body.empty());
}

TEST_F(AdvanceController, AnswersFillTheStoreAndRaiseTheirEvents) {
    auto rolls = std::make_shared<msg::SCMD1555>();
    rolls->a_list.clear();  // a new message holds one template element
    // The ids are out of order on purpose: the store must keep the order of the message, so a
    // sorted 1, 2, 3 would fail.
    for (int id : {3, 1, 2}) {
        auto roll = std::make_shared<msg::SCMD1555Info>();
        roll->a_id = Socket::Int8(id);
        rolls->a_list.push_back(roll);
    }
    answer(1555, rolls, 1);
    EXPECT_EQ(YLAdvanceMgr::getInstance()->_runArr, (std::vector<int32_t>{3, 1, 2}));
    auto none = std::make_shared<msg::SCMD1555>();
    none->a_list.clear();
    answer(1555, none, 2);  // no rolls: emptied, still announced
    EXPECT_TRUE(YLAdvanceMgr::getInstance()->_runArr.empty());

    // The second set of prices differs in every figure and has zero free rolls, so it shows that a
    // later answer replaces all three values, a zero included.
    for (auto [free, one, ten] : {std::tuple{2, 20, 180}, std::tuple{0, 25, 230}}) {
        auto prices = std::make_shared<msg::SCMD1556>();
        prices->a_free = Socket::Int8(free);
        prices->b_cost = Socket::Int16(one);
        prices->c_cost = Socket::Int16(ten);
        answer(1556, prices, events.size() + 1);
        auto store = YLAdvanceMgr::getInstance();
        EXPECT_EQ((std::vector<int32_t>{store->_freeTimes, store->_cost, store->_cost10}),
                  (std::vector<int32_t>{free, one, ten}));
    }
    // Two roll answers and two price answers give exactly four entries; an event raised twice for
    // one answer would show up here as an extra one.
    EXPECT_EQ(events, (std::vector<std::string>{"MERC_SHOW_ADVANCE_RUN", "MERC_SHOW_ADVANCE_RUN",
                                                "MERC_ADVANCE_COST_CHANGE", "MERC_ADVANCE_COST_CHANGE"}));
}

TEST_F(AdvanceController, AFinishedRunFloatsHowOftenItRose) {
    // Zero rises are announced like four: the text is still floated and reads 0. Running 4 first
    // means the second pass must replace the stored result.
    for (int times : {4, 0}) {
        auto result = std::make_shared<msg::SCMD1557>();
        result->a_times = Socket::Int16(times);
        result->b_cost = 90;
        answer(1557, result, events.size() + 1);
        EXPECT_EQ(YLAdvanceMgr::getInstance()->_scmd1557->a_times->value, times);
        EXPECT_EQ(word.get("txt").toString(), "提升" + std::to_string(times) + "次");
    }
    EXPECT_EQ(events.back(), "FlutterWordEffect");
    // The remaining settings of the floating text are joined into one string, so one comparison
    // covers all seven and a failure shows them side by side.
    std::string rest;
    for (const char* key : {"bold", "fontSize", "delay", "sy", "ty", "alpha", "color"})
        rest += std::string(key) + "=" + word.get(key).toString() + " ";
    EXPECT_EQ(rest, "bold=true fontSize=26 delay=1 sy=450 ty=350 alpha=0 color=65280 ");
}

TEST_F(AdvanceController, DisposingTheControllerTakesItsHandlersOff) {
    // If the first controller's handlers stayed registered, the answer to 1555 would be heard
    // twice and the list below would hold MERC_SHOW_ADVANCE_RUN two times. The bodies are left as
    // constructed, since the events alone are compared.
    ctrl->disposeStatic();
    ctrl = YLAdvanceCtrl::getInstance();  // a new one must not hear each answer twice
    answer(1555, std::make_shared<msg::SCMD1555>(), 1);
    session.peer().send(1556, std::make_shared<msg::SCMD1556>());
    ASSERT_TRUE(runLoopUntil([&] { return events.size() >= 2; }));
    EXPECT_EQ(events, (std::vector<std::string>{"MERC_SHOW_ADVANCE_RUN", "MERC_ADVANCE_COST_CHANGE"}));
}

}  // namespace
