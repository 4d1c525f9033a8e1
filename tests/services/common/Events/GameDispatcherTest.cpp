/*
 * Tests the game-wide notification bus, its event type and the event name constants. A
 * notification wraps its payload in a ParamEvent and runs the listeners before the send returns,
 * so the recorded calls show the exact delivery order. The dispatcher is one static instance
 * shared by the whole process, which is why the fixture disposes it around each test. The
 * remaining tests cover cloning an event and names that share one string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/lang/Trace.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/MGUIEvent.h"
#include "services/common/Events/ParamEvent.h"

using namespace common::Events;
using runtime::Listener;
using runtime::Value;

namespace {
class Bus : public ::testing::Test {
protected:
    // Disposing here as well as in TearDown gives a test an empty bus even if code outside this
    // fixture left listeners behind.
    void SetUp() override { GameDispatcher::dispose(); }
    void TearDown() override { GameDispatcher::dispose(); }
    std::vector<std::string> calls;
    Listener record(const std::string& name) {
        // The listener keeps a pointer to the fixture, so the bus has to drop it in TearDown,
        // before the fixture is destroyed.
        return Listener([this, name](ParamEvent* e) { calls.push_back(name + "=" + e->param.toString()); });
    }
};
}  // namespace

TEST_F(Bus, DeliversToEveryListenerInOrderWithThePayload) {
    std::vector<ParamEvent*> seen;
    Listener first([&](ParamEvent* e) {
        seen.push_back(e);
        calls.push_back("first");
    });
    GameDispatcher::addNotify("x", first);
    GameDispatcher::addNotify("x", record("second"));
    EXPECT_TRUE(GameDispatcher::sendNotify("x", 5));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second=5"}));
    ASSERT_EQ(seen.size(), 1u);
    // The result is true even with no listener, so it cannot be used to find out whether anyone
    // received the notification.
    EXPECT_TRUE(GameDispatcher::sendNotify("nobody listens", Value()));
}

TEST_F(Bus, OneRegistrationPerListenerAndChangesDuringDelivery) {
    // The listener is kept in a variable because registration and removal must be given the same
    // one; a second record("once") would be a different listener.
    Listener once = record("once");
    GameDispatcher::addNotify("x", once);
    GameDispatcher::addNotify("x", once);
    GameDispatcher::sendNotify("x", 1);
    EXPECT_EQ(calls.size(), 1u);
    GameDispatcher::removeNotify("x", once);
    GameDispatcher::sendNotify("x", 2);
    EXPECT_EQ(calls.size(), 1u);
    GameDispatcher::removeNotify("x", once);  // never added any more: no effect

    calls.clear();
    Listener late = record("late");
    // The first send of y must not reach a listener added while it is being delivered, so late
    // appears only on the second send. That second send adds late again, and the duplicate is
    // ignored: late runs once.
    Listener adder([&](runtime::Event*) {
        calls.push_back("adder");
        GameDispatcher::addNotify("y", late);
        GameDispatcher::sendNotify("inner", 0);  // delivered before the outer one goes on
    });
    GameDispatcher::addNotify("inner", record("inner"));
    GameDispatcher::addNotify("y", adder);
    GameDispatcher::sendNotify("y", 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "inner=0"}));
    calls.clear();
    GameDispatcher::sendNotify("y", 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "inner=0", "late=2"}));
}

TEST_F(Bus, AFaultyListenerDoesNotSilenceTheOthers) {
    std::vector<std::string> reports;
    // The handler captures a local vector, so the previous one is put back before the checks,
    // where a failed ASSERT would leave the test early.
    auto previous = runtime::setUncaughtHandler([&](const std::string& r) { reports.push_back(r); });
    // The exception is reported to the uncaught handler and delivery goes on; neither the sender
    // nor the next listener sees it.
    GameDispatcher::addNotify("x", Listener([](runtime::Event*) { throw std::runtime_error("broken view"); }));
    GameDispatcher::addNotify("x", record("after"));
    EXPECT_TRUE(GameDispatcher::sendNotify("x", 3));
    runtime::setUncaughtHandler(previous);
    EXPECT_EQ(calls, (std::vector<std::string>{"after=3"}));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("broken view"), std::string::npos);
}

TEST_F(Bus, InstanceRouteReachesTheSameListenersAndDisposeStartsAfresh) {
    // Holding this pointer keeps the old instance alive after dispose, so the address comparison
    // at the end cannot be fooled by reused memory.
    auto bus = GameDispatcher::getInstance();
    bus->addEventListener("x", record("a"), false, 0, false);
    // Priority 10 runs before priority 0 although it was added later.
    bus->addEventListener("x", record("high"), false, 10, false);
    EXPECT_TRUE(bus->hasEventListener("x"));
    // The event is created as bubbling, so that the copy made on the second dispatch can be told
    // from it by its flag as well as its address.
    ParamEvent e("x", "p", true, false);
    bus->dispatchEvent(e);
    EXPECT_EQ(calls, (std::vector<std::string>{"high=p", "a=p"}));

    // A second dispatch of the same event delivers a copy that no longer bubbles.
    bool bubbles = true;
    ParamEvent* delivered = nullptr;
    bus->addEventListener("x", Listener([&](ParamEvent* p) {
                              bubbles = p->bubbles();
                              delivered = p;
                          }));
    bus->dispatchEvent(e);
    EXPECT_FALSE(bubbles);
    EXPECT_NE(delivered, &e);

    GameDispatcher::dispose();
    // This accessor only looks and returns null after dispose, while getInstance creates a new
    // dispatcher.
    EXPECT_EQ(GameDispatcher::instance(), nullptr);
    calls.clear();
    GameDispatcher::sendNotify("x", 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_NE(GameDispatcher::getInstance(), bus);
}

TEST(ParamEvent, TextFormsAndClone) {
    EXPECT_EQ(ParamEvent("x", 5).toString(), "[Type:x param:5 bubles:false cancelble:false]");
    EXPECT_EQ(ParamEvent("x", nullptr, true, true).toString(), "[Type:x param:null bubles:true cancelble:true]");
    ParamEvent e("t", "v", true, true);
    auto c = e.clone();
    EXPECT_EQ(c->type(), "t");
    EXPECT_EQ(c->data().toString(), "v");
    // A clone keeps type and payload but falls back to non-bubbling and non-cancelable, although
    // the source had both flags set.
    EXPECT_FALSE(c->bubbles());
    EXPECT_FALSE(c->cancelable());
}

TEST(EventNames, SharedValuesAndWindowEvents) {
    EXPECT_STREQ(MGUIEvent::EVENT_SHOW_UI_BAG, "evt_show_ui_1");
    // These names hold the same text, so a listener for one is also called for the others;
    // changing one constant would separate them.
    EXPECT_STREQ(MGUIEvent::EVENT_SHOW_UI_ITEM_EQUIPMENT, MGUIEvent::EVENT_SHOW_UI_BAG);
    EXPECT_STREQ(MGUIEvent::EVENT_SHOW_UI_TESTCONTENT_2, MGUIEvent::EVENT_SHOW_UI_BAG);
    EXPECT_STREQ(MGUIEvent::EVENT_SHOW_UI_TESTCONTENT, "evt_show_ui_-1");
    EXPECT_STREQ(MGUIEvent::EVENT_SHOW_UI_EQUIP_COMPARE, "only_show_ui_equip_compare");
    EXPECT_EQ(MGUIEvent::getUIEvent(-1), "evt_show_ui_-1");
    EXPECT_EQ(MGUIEvent::getUIEvent(0), "evt_show_ui_0");
    EXPECT_EQ(MGUIEvent::getUIEvent(1111), MGUIEvent::EVENT_SHOW_UI_MAINVIEW);
    EXPECT_STREQ(MGEvents::EVENT_SCENE_FORMATION_OPEN, MGEvents::EVENT_SCENE_FORMATION_CLOSE);
    EXPECT_STREQ(MGEvents::Event_SERVER_LIST_CHANGE, "Event_Server_List_Change");
}
