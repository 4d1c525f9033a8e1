/*
 * Checks which local notifications are scheduled when the game is left at a given time, and how
 * the notification service behaves on iOS and Android. The fixture writes small config tables into
 * a temporary bundle and provides a silent socket and a settable clock through seams. A reminder
 * test sets the clock, calls setBackNotify and reads the result back from the iOS notification
 * list as text. Controllers, managers and the list are shared by the whole process, so TearDown
 * resets them and no test inherits another's reminders.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "login/GameBase/NEMgr/NotificationMgr.h"
#include "login/GameBase/NEMgr/NotificationMgrAsks.h"
#include "login/GameBase/backNotify/cotroller/NotifyCtrl.h"
#include "login/GameBase/backNotify/model/NotifyClockAsks.h"
#include "login/GameBase/backNotify/model/NotifyDataMgr.h"
#include "login/GameBase/backNotify/model/NotifyMainScreenAsks.h"
#include "login/nav/harlow/service/ServiceController.h"
#include "platform/ios/LocalNotifications.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/Capabilities.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/MVCBase/ISocket.h"
#include "services/common/Seams/Seam.h"
#include "tests/support/TempDir.h"

using common::Seams::ScopedProvider;
using common::Seams::Seam;
using GameBase::backNotify::cotroller::NotifyCtrl;
using GameBase::backNotify::model::NotifyClockAsks;
using GameBase::backNotify::model::NotifyDataMgr;
using GameBase::backNotify::model::NotifyMainScreenAsks;
using GameBase::NEMgr::NotificationMgr;

namespace {

// Stands in for the connection: messages are dropped and no command handler is ever called, so
// nothing in these tests depends on a server.
class NoSocket : public MVCBase::ISocket {
public:
    void sendMessage(uint32_t, const MVCBase::MessageBody&) override {}
    runtime::Subscription addCmdListener(int32_t, const CmdHandler&) override { return {}; }
    void removeCmdListener(int32_t, const CmdHandler&) override {}
};

// Takes calendar numbers as people write them and converts them to tm's own: years from 1900 and
// months from 0, so 2026 and 3 become 126 and 2. The remaining fields, weekday and day of year
// among them, stay 0.
std::tm localAt(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    return t;
}

// The local time the test sets.
struct Clock : NotifyClockAsks {
    // Keeps a reference, not a copy, so assigning to the fixture's now moves the clock without
    // providing it again. The referenced tm must outlive this object, so TearDown withdraws the
    // clock while the fixture still exists.
    explicit Clock(const std::tm& now) : now(now) {}
    std::tm localTime() override { return now; }
    const std::tm& now;
};

class Reminders : public testing::Test {
protected:
    void SetUp() override {
        runtime::EventLoop::instance().reset();
        // The call hands back the handler that was set before; TearDown puts it back, since this
        // one captures the fixture.
        mTrace = runtime::setTraceHandler([this](const std::string& line) { traces.push_back(line); });
        runtime::File::setApplicationRoot(bundle.path());
        runtime::File::setUserRoot(user.path());
        bundle.write("Assets/Config/LoadJIT/sys.xml",
                     R"(<data><item id="133" value="8"/><item id="132" value="22"/></data>)");
        bundle.write("Assets/Config/LoadJIT/sys_open.xml", "<data/>");
        bundle.write("Assets/Config/LoadJIT/main_role_index.xml", "<data/>");
        // The 21:30 row is the one the tests expect. The 23:00 row must be left out, so its
        // message appears in no expected list.
        bundle.write("Assets/Config/LoadJIT/local_notify.xml",
                     R"(<data><item id="1" type="1" hour="21" minute="30" notifyContent="raid"/>)"
                     R"(<item id="2" type="1" hour="23" minute="0" notifyContent="too late"/></data>)");
        MVCBase::GivenConnection::provide(socket);
        Seam<NotifyClockAsks>::provide(std::make_shared<Clock>(now));
        ios::LocalNotifications::clear();
    }
    // Clean-up stands here rather than at the end of the tests because it also runs when an ASSERT
    // leaves a test early.
    void TearDown() override {
        NotifyCtrl::resetInstance();
        NotifyDataMgr::resetInstance();
        Seam<NotifyClockAsks>::withdraw();
        NotificationMgr::resetInstance();
        GameBase::GameMain::Model::EntryMgr::resetInstance();
        GameBase::LoadMgr::FileLoader::resetInstance();
        common::Seams::Seam<MVCBase::ConnectionAsks>::withdraw();
        ios::LocalNotifications::clear();
        // One test switches to the Android profile; without this line later tests would run under
        // it too.
        runtime::Capabilities::setProfile(runtime::DeviceProfile::ios());
        runtime::File::setApplicationRoot("");
        runtime::File::setUserRoot("");
        runtime::EventLoop::instance().reset();
        runtime::setTraceHandler(mTrace);
    }
    // "message yyyy-mm-dd hh:mm" of each notification scheduled so far.
    static std::vector<std::string> scheduled() {
        // Besides building the list, it checks the label and the missing sound of each
        // notification, so every test that calls it covers those as well.
        std::vector<std::string> out;
        for (const auto& n : ios::LocalNotifications::scheduled()) {
            char when[32];
            std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d", n.year, n.month, n.day, n.hour, n.minute);
            out.push_back(n.message + " " + when);
            EXPECT_EQ(n.launchLabel, "Launch");
            EXPECT_FALSE(n.sound);
        }
        return out;
    }

    testsupport::TempDir bundle, user;
    std::shared_ptr<NoSocket> socket = std::make_shared<NoSocket>();
    // Exactly the minute of the 21:30 reminder, which makes the first test start on the boundary.
    std::tm now = localAt(2026, 3, 10, 21, 30);
    std::vector<std::string> traces;

private:
    runtime::TraceHandler mTrace;
};

// The reminder's own minute still counts as ahead: at 21:30 it is set for 10 March, and one minute
// later for 11 March. The second call adds to the list and does not replace the first entry.
TEST_F(Reminders, AReminderStillAheadFiresTodayOtherwiseTomorrowAndLateHoursAreLeftOut) {
    NotifyCtrl::getInstance().setBackNotify();
    now = localAt(2026, 3, 10, 21, 31);
    NotifyCtrl::getInstance().setBackNotify();
    EXPECT_EQ(scheduled(), (std::vector<std::string>{"raid 2026-03-10 21:30", "raid 2026-03-11 21:30"}));
    // The day of the month of the latest scheduling for that reminder id; an id with no reminder
    // gives 0.
    EXPECT_EQ(NotifyCtrl::getInstance().getDate(1), 11);
    EXPECT_EQ(NotifyCtrl::getInstance().getDate(99), 0);
}

// Walks one controller through five departures, so what it remembers from earlier steps decides
// whether a step adds anything. The last two steps both fall on day 5, so the day number alone is
// not enough to recognise a repeat.
TEST_F(Reminders, EachReminderIsScheduledOncePerFireDateAcrossMonthEnds) {
    struct Step {
        std::tm leaving;
        const char* fires;  // nullptr: nothing new
    } steps[] = {
        {localAt(2026, 1, 31, 22, 0), "raid 2026-02-01 21:30"},  // day 32 of January
        {localAt(2026, 1, 31, 23, 0), nullptr},                  // the same target day
        {localAt(2026, 2, 1, 10, 0), nullptr},                   // still the same reminder
        {localAt(2026, 2, 5, 10, 0), "raid 2026-02-05 21:30"},
        {localAt(2026, 3, 5, 10, 0), "raid 2026-03-05 21:30"},  // the same day number a month later
    };
    size_t expected = 0;
    for (const auto& step : steps) {
        now = step.leaving;
        NotifyCtrl::getInstance().setBackNotify();
        if (step.fires) {
            ++expected;
            // Must be an ASSERT: back() on an empty list would be undefined, and this stops the
            // test before that.
            ASSERT_EQ(scheduled().size(), expected);
            EXPECT_EQ(scheduled().back(), step.fires);
        }
        EXPECT_EQ(scheduled().size(), expected);
    }
}

// Both rows carry hour 0 and minute 0, so their times come from the wait and not from the table.
// For stamina, 3000 minutes are 50 hours, which leads from 31 March 10:47 to 2 April 12:47; the
// expected time is the round 12:50 just after it.
TEST_F(Reminders, ComputedRemindersFireOnTheDayTheirWaitEnds) {
    // Replaces the fixture's tables before this test first touches the controller, so the
    // reminders are built from these rows.
    bundle.write("Assets/Config/LoadJIT/sys.xml",
                 R"(<data><item id="133" value="8"/><item id="132" value="22"/><item id="8" value="1"/></data>)");
    bundle.write("Assets/Config/LoadJIT/local_notify.xml",
                 R"(<data><item id="3" type="4" hour="0" minute="0" notifyContent="stamina"/>)"
                 R"(<item id="4" type="5" hour="0" minute="0" notifyContent="summon"/></data>)");
    // 600 points at one per five minutes: 3000 minutes, past two midnights and the month's end.
    struct Vip : NotifyMainScreenAsks {
        int64_t power() override { return 0; }
        std::optional<int32_t> vipPowerLimit() override { return 600; }
    };
    // TearDown does not withdraw this seam; the scoped provider has to do so when the test body
    // ends.
    ScopedProvider<NotifyMainScreenAsks> vip(std::make_shared<Vip>());
    now = localAt(2026, 3, 31, 10, 47);
    NotifyCtrl::getInstance().setBackNotify();
    EXPECT_EQ(scheduled(), (std::vector<std::string>{"stamina 2026-04-02 12:50", "summon 2026-03-31 11:20"}));
}

TEST_F(Reminders, TheNotificationServiceIsInertOnIosAndDrivenElsewhere) {
    NotificationMgr& ios = NotificationMgr::getInstance();
    EXPECT_FALSE(ios.hasController());
    ios.clearNotification();
    ios.sendNativeNotification("hi", "", false);
    EXPECT_TRUE(traces.empty());
    // The instance made under iOS has no controller, so a new one is needed after the profile
    // changes. The ios reference must not be used from here on.
    NotificationMgr::resetInstance();

    runtime::Capabilities::setProfile(runtime::DeviceProfile::android());
    struct Shell : GameBase::NEMgr::NotificationMgrAsks {
        bool isGameActive() override { return false; }
    };
    ScopedProvider<GameBase::NEMgr::NotificationMgrAsks> shell(std::make_shared<Shell>());
    NotificationMgr& android = NotificationMgr::getInstance();
    ASSERT_TRUE(android.hasController());
    android.sendNativeNotification("hi", "title", true);
    EXPECT_TRUE(android.serviceStarted());
    // The delivery report comes in through the shared ServiceController, not through a call on the
    // manager, and the manager answers it by stopping the service.
    runtime::StatusEvent delivered(runtime::StatusEvent::STATUS, NotificationMgr::DELIVERED, "");
    nav::harlow::service::ServiceController::instance()->dispatchEvent(delivered);
    EXPECT_FALSE(android.serviceStarted());
}

}  // namespace
