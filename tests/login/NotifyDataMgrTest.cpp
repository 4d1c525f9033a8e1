// The reminder list: the stamina-full and free-summon times for a table of
// clock cases, the permitted hours, and the rows kept across requests.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "login/GameBase/backNotify/model/NotifyClockAsks.h"
#include "login/GameBase/backNotify/model/NotifyData.h"
#include "login/GameBase/backNotify/model/NotifyDataMgr.h"
#include "login/GameBase/backNotify/model/NotifyHeroAsks.h"
#include "login/GameBase/backNotify/model/NotifyMainScreenAsks.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Seams/Seam.h"
#include "tests/support/TempDir.h"

using common::Seams::Seam;
using GameBase::backNotify::model::NotifyClockAsks;
using GameBase::backNotify::model::NotifyDataMgr;
using GameBase::backNotify::model::NotifyHeroAsks;
using GameBase::backNotify::model::NotifyMainScreenAsks;
using Time = NotifyDataMgr::NotifyTime;

namespace {

constexpr double kServerNowSec = 1'000'000;

// Feeds NotifyDataMgr from config tables in a temporary folder and from three seams that read this
// fixture's fields by reference. A test changes hour, power or summons directly and the next call
// sees it; values that live in sys.xml change only through system().
class ReminderTimes : public testing::Test {
protected:
    // The clock, the stamina and the summons the test sets.
    struct Answers : NotifyClockAsks, NotifyMainScreenAsks, NotifyHeroAsks {
        explicit Answers(ReminderTimes& test) : test(test) {}
        std::tm localTime() override {
            std::tm t{};
            t.tm_year = 126;
            t.tm_mon = 2;
            t.tm_mday = 10;
            t.tm_hour = test.hour;
            t.tm_min = test.minute;
            return t;
        }
        int64_t power() override { return test.power; }
        std::optional<int32_t> vipPowerLimit() override { return test.vipLimit; }
        std::vector<double> freeSummonMoments() override { return test.summons; }
        ReminderTimes& test;
    };

    // The tables must be in place before a test first calls NotifyDataMgr::getInstance(); SetUp
    // itself does not touch the manager. The two empty tables exist but hold no rows.
    void SetUp() override {
        runtime::EventLoop::instance().reset();
        runtime::File::setApplicationRoot(bundle.path());
        runtime::File::setUserRoot(user.path());
        bundle.write("Assets/Config/LoadJIT/sys_open.xml", "<data/>");
        bundle.write("Assets/Config/LoadJIT/main_role_index.xml", "<data/>");
        system(8, 22, 1, 15);
        // Row 1 has a fixed time. For types 4 and 5 the hour and minute of 0 are not what the list
        // shows: their times are computed, such as 13:20 for stamina.
        bundle.write("Assets/Config/LoadJIT/local_notify.xml",
                     R"(<data><item id="1" type="1" hour="21" minute="0" notifyContent="raid"/>)"
                     R"(<item id="3" type="4" hour="0" minute="0" notifyContent="stamina"/>)"
                     R"(<item id="4" type="5" hour="0" minute="0" notifyContent="summon"/></data>)");
        GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(kServerNowSec * 1000);
        auto answers = std::make_shared<Answers>(*this);
        Seam<NotifyClockAsks>::provide(answers);
        Seam<NotifyMainScreenAsks>::provide(answers);
        Seam<NotifyHeroAsks>::provide(answers);
    }
    // Drops the manager first, while its seams still answer, then the seams and the other
    // singletons, so that no table, row or reference to this fixture reaches the next test.
    void TearDown() override {
        NotifyDataMgr::resetInstance();
        Seam<NotifyClockAsks>::withdraw();
        Seam<NotifyMainScreenAsks>::withdraw();
        Seam<NotifyHeroAsks>::withdraw();
        GameBase::TimeMgr::TimeMgr::resetInstance();
        GameBase::GameMain::Model::EntryMgr::resetInstance();
        GameBase::LoadMgr::FileLoader::resetInstance();
        runtime::File::setApplicationRoot("");
        runtime::File::setUserRoot("");
        runtime::EventLoop::instance().reset();
    }
    // The hour window, the restore rate per five minutes and the minutes after a full bar; stamina cap 100.
    void system(int earliest, int latest, int perFive, int fullMinutes) {
        bundle.write("Assets/Config/LoadJIT/sys.xml", "<data><item id=\"7\" value=\"100\"/><item id=\"133\" value=\"" +
                                                          std::to_string(earliest) + "\"/><item id=\"132\" value=\"" +
                                                          std::to_string(latest) + "\"/><item id=\"8\" value=\"" +
                                                          std::to_string(perFive) + "\"/><item id=\"131\" value=\"" +
                                                          std::to_string(fullMinutes) + "\"/></data>");
        // Without these resets the values of an earlier sys.xml could still be served from memory.
        // NotifyDataMgr is not reset here, which lets its row objects outlive a change of system
        // values.
        GameBase::GameMain::Model::EntryMgr::resetInstance();
        GameBase::LoadMgr::FileLoader::resetInstance();
    }
    std::vector<std::string> list() {
        std::vector<std::string> out;
        for (const auto& row : NotifyDataMgr::getInstance().Notifys())
            out.push_back(row->notifyContent + " " + std::to_string(row->hour) + ":" + std::to_string(row->minute));
        return out;
    }

    testsupport::TempDir bundle, user;
    runtime::ScopedManualClock clock{5000};
    int hour = 10, minute = 47;
    int64_t power = 30;
    std::optional<int32_t> vipLimit = 60;
    std::vector<double> summons;
};

}  // namespace

// The wait is the missing points divided by the rate, times five minutes: 30 missing at 1 give 150
// minutes, so 10:47 becomes 13:17 and the mark is 13:20. At 2 it is 75 minutes, 12:02, then 12:10.
// Only a full bar uses fullMinutes: 10:47 plus 15 is 11:02, then 11:10.
TEST_F(ReminderTimes, StaminaFullIsTheNextTenMinuteMarkAfterTheBarFills) {
    struct Case {
        const char* what;
        int hour, minute;
        int64_t power;
        std::optional<int32_t> vipLimit;  // none: VIP data not loaded, system value 7 (100)
        int perFive, fullMinutes;
        // Hour, minute and days ahead; empty when the bar is not full and nothing restores it.
        std::optional<Time> expected;
    } cases[] = {
        {"30 of 60 at one per five minutes", 10, 47, 30, 60, 1, 15, Time{13, 20, 0}},
        {"already full: system value 131 added", 10, 47, 60, 60, 1, 15, Time{11, 10, 0}},
        {"above the cap", 10, 47, 80, 60, 1, 15, Time{11, 10, 0}},
        {"past midnight", 23, 55, 60, 60, 1, 10, Time{0, 10, 1}},
        {"a mark is strictly after the minute", 10, 20, 60, 60, 1, 0, Time{10, 30, 0}},
        {"without VIP data the cap is system value 7", 10, 47, 30, std::nullopt, 1, 15, Time{16, 40, 0}},
        {"two points per five minutes", 10, 47, 30, 60, 2, 15, Time{12, 10, 0}},
        {"a wait of days keeps them", 10, 47, 0, 1000, 1, 15, Time{22, 10, 3}},
        {"a restore rate of 0 is refused", 10, 47, 30, 60, 0, 15, std::nullopt},
        {"a full bar needs no restore rate", 10, 47, 60, 60, 0, 15, Time{11, 10, 0}},
        {"an absurd cap stays within a year", 10, 47, 0, 2'000'000'000, 1, 15, Time{10, 10, 366}},
    };
    // One manager serves all rows, so cap, rate and clock have to be read afresh on each call. The
    // cap of 1000 takes 5000 minutes, or 3 days and 11:20 hours, which leads from 10:47 to 22:07
    // and the mark 22:10 on day 3.
    for (const auto& c : cases) {
        hour = c.hour, minute = c.minute, power = c.power, vipLimit = c.vipLimit;
        system(8, 22, c.perFive, c.fullMinutes);
        EXPECT_EQ(NotifyDataMgr::getInstance().getNextFullTiliTime(), c.expected) << c.what;
    }
}

// Only moments later than the server time count, and the nearest of them sets the wait: 1200
// seconds are 20 minutes, so 10:47 becomes 11:07 and then 11:10. Seconds round up to whole
// minutes; with nothing pending the wait is 30 minutes, 11:17, then 11:20.
TEST_F(ReminderTimes, AFreeSummonIsTheNextMarkAfterTheNearestPendingOne) {
    struct Case {
        const char* what;
        int hour, minute;
        std::vector<double> remaining;  // seconds from now, per kind
        Time expected;
    } cases[] = {
        {"no kind waits: half an hour", 10, 47, {}, Time{11, 20, 0}},
        {"ready ones do not count", 10, 47, {-50, 0}, Time{11, 20, 0}},
        {"the nearest pending kind", 10, 47, {5000, 1200, -3}, Time{11, 10, 0}},
        {"30 seconds count as a minute", 10, 47, {30}, Time{10, 50, 0}},
        {"two days ahead", 22, 5, {2 * 86400.0}, Time{22, 10, 2}},
    };
    for (const auto& c : cases) {
        hour = c.hour, minute = c.minute;
        summons.clear();
        // Moments are absolute server times in seconds, so -50 lies in the past and 0 is exactly
        // now; both count as ready.
        for (double r : c.remaining) summons.push_back(kServerNowSec + r);
        EXPECT_EQ(NotifyDataMgr::getInstance().getNextZhaoHuanTime(), c.expected) << c.what;
    }
}

// An absent seam falls back to a default instead of failing: stamina 0 against a cap of 100 needs
// 500 minutes, so 10:47 becomes 19:07 and then 19:10. The clock seam stays, since the expected
// times depend on it.
TEST_F(ReminderTimes, WithoutTheMainScreenAndTheHeroesStaminaIsEmptyAndNoSummonIsPending) {
    Seam<NotifyMainScreenAsks>::withdraw();
    Seam<NotifyHeroAsks>::withdraw();
    hour = 10, minute = 47;
    // No stamina under the cap of system value 7 (100), one point per five minutes.
    EXPECT_EQ(NotifyDataMgr::getInstance().getNextFullTiliTime(), (Time{19, 10, 0}));
    // The default wait of half an hour.
    EXPECT_EQ(NotifyDataMgr::getInstance().getNextZhaoHuanTime(), (Time{11, 20, 0}));
}

TEST_F(ReminderTimes, TheListKeepsRowsWithinThePermittedHoursAndReusesThem) {
    EXPECT_EQ(list(), (std::vector<std::string>{"raid 21:0", "stamina 13:20", "summon 11:20"}));
    // The copied vector holds pointers, so after the second call first[2] shows hour 12 as well. A
    // caller that needs the old times has to copy the values out.
    const auto first = NotifyDataMgr::getInstance().Notifys();
    hour = 11;
    const auto second = NotifyDataMgr::getInstance().Notifys();
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(first[i], second[i]) << "the same row objects";
    EXPECT_EQ(second[2]->hour, 12) << "recomputed";
    EXPECT_EQ(second[1]->daysAhead, 0);
    EXPECT_FALSE(second[0]->daysAhead) << "a fixed time has no day of its own";

    // The 21:00 row falls outside 8 to 20 and drops out. The next window opens at 12 and still
    // admits 12:20, so the earliest hour is included.
    system(8, 20, 1, 15);
    EXPECT_EQ(list(), (std::vector<std::string>{"stamina 14:20", "summon 12:20"}));
    system(12, 20, 1, 15);
    EXPECT_EQ(list(), (std::vector<std::string>{"stamina 14:20", "summon 12:20"}));
    system(8, 20, 0, 15);
    EXPECT_EQ(list(), (std::vector<std::string>{"summon 12:20"})) << "no restore rate: no stamina reminder";
    // From 22:47 stamina comes to 1:20 the next day, before the window opens, and the summon to
    // 23:20, after it closes. The raid stays although 21:00 has passed, because a fixed time is
    // held against the window and not against the clock.
    hour = 22;
    system(8, 22, 1, 15);
    EXPECT_EQ(list(), (std::vector<std::string>{"raid 21:0"})) << "computed times after the window are left out";
}
