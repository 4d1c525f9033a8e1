/*
 * Checks the server clock and the texts built from times. TimeMgr keeps the distance between
 * server time and the local clock, and TimeUtil measures the time left against it, so the tests
 * set the server time first and run on a manual clock. Durations, coarse labels and weekday names
 * depend only on their arguments and the text table or fixed words.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/support/ScopedTexts.h"

using GameBase::TimeMgr::TimeMgr;
using GameBase::TimeMgr::TimeUtil;

namespace {

class ServerClock : public ::testing::Test {
protected:
    // The singleton keeps its offset between tests, so it is dropped both before and after each
    // one.
    void SetUp() override { TimeMgr::resetInstance(); }
    void TearDown() override { TimeMgr::resetInstance(); }

    // Ten seconds behind kNowSec in milliseconds, so the offset is never zero and a mix-up of
    // local and server time would show.
    runtime::ScopedManualClock clock{999'999'990'000.0};
    // Short, distinct texts make visible which id went into a result, such as "m" for 875 and "M"
    // for 1779.
    testsupport::ScopedTexts texts{{873, "d"},   {874, "h"},   {875, "m"},   {876, "s"},    {263, "D"},
                                   {1778, "H"},  {1779, "M"},  {1777, "!"},  {1780, "now"}, {265, "S"},
                                   {1721, "wk"}, {204, "Sun"}, {537, "Mon"}, {542, "Sat"}};
};

constexpr double kNowSec = 1'000'000'000;

}  // namespace

TEST_F(ServerClock, KeepsTheOffsetFixedWhenSetAndIsASingleton) {
    auto mgr = TimeMgr::getInstance();
    // Until a server time has been set the answer is NaN, not the local time.
    EXPECT_TRUE(std::isnan(mgr->serverTime()));
    mgr->setServerTime(kNowSec * 1000);
    clock->advance(500);
    // The offset stays at 10,000 ms, so 500 ms on the local clock appear as 500 ms of server time.
    EXPECT_DOUBLE_EQ(mgr->serverTime(), kNowSec * 1000 + 500);
    EXPECT_DOUBLE_EQ(mgr->serverTimeSec(), kNowSec + 0.5);
    EXPECT_EQ(TimeMgr::getInstance(), mgr);
    // A controller that needs no connection.
    EXPECT_NE(std::find(MVCBase::MGController::mgCtrls().begin(), MVCBase::MGController::mgCtrls().end(), mgr.get()),
              MVCBase::MGController::mgCtrls().end());
    try {
        // mgr still holds the first instance, so the constructor must throw here.
        TimeMgr second;
        FAIL() << "a second instance was made";
    } catch (const runtime::Error& e) {
        EXPECT_STREQ(e.what(), "TimeMgr is a singleton!");
    }
}

TEST_F(ServerClock, WritesTheTimeLeftInEachLayout) {
    TimeMgr::getInstance()->setServerTime(kNowSec * 1000);
    // 200 seconds are 3m20s, so a day plus 200 s gives "1d" in type 0 and "1:03:20" in type 1.
    // Type 3 shows hours alone from an hour up, so 10740 s (2h59m) becomes "02h". An unknown type
    // such as 7 gives an empty text.
    struct Case {
        double left;  // seconds from now
        int32_t type;
        int32_t reverse;
        const char* text;
    } cases[] = {
        {86400 + 200, 0, 0, "1d"},  // a day or more: days alone
        {3725, 0, 0, "01h02m05s"},
        {125, 0, 0, "02m05s"},
        {-125, 0, 1, "02m05s"},          // a past moment, counted back
        {86400 + 200, 1, 0, "1:03:20"},  // no hour field when hours are 0
        {3725, 1, 0, "01:02:05"},
        {86400 + 200, 2, 0, "1d03m20s"},
        {3545, 3, 0, "59m05s"},
        {10740, 3, 0, "02h"},
        {5, 3, 0, "05s"},
        {125, 7, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeUtil::getTimeStr(kNowSec + c.left, c.type, c.reverse), c.text) << c.left << " type " << c.type;
        // A countdown written into a kept buffer goes after what it holds.
        std::string into = "left ";
        TimeUtil::appendTimeStr(into, kNowSec + c.left, c.type, c.reverse);
        EXPECT_EQ(into, std::string("left ") + c.text) << c.left << " type " << c.type;
    }
}

TEST_F(ServerClock, WritesZeroFieldsBeforeTheServerTimeIsKnown) {
    // The server time is still NaN here, and the result must be zero fields, not a meaningless
    // number.
    EXPECT_EQ(TimeUtil::getTimeStr(kNowSec, 0, 0), "00m00s");
    // A zero is put before anything below ten, negatives included, hence "0-3".
    struct Case {
        int32_t n;
        const char* text;
    } cases[] = {{0, "00"}, {9, "09"}, {10, "10"}, {-3, "0-3"}};
    for (const Case& c : cases) EXPECT_EQ(TimeUtil::timeNumToStr(c.n), c.text);
}

TEST(TimeTexts, DurationsInTheirLargestUnits) {
    // At most two neighbouring units are written and a zero second unit is dropped: 90001 s leaves
    // out its last second, and two days plus 59 s is just "2天".
    struct Case {
        int32_t seconds;
        const char* text;
    } cases[] = {
        {86400 + 3600 + 1, "1天1小时"},
        {2 * 86400 + 59, "2天"},
        {3720, "1小时2分"},
        {7200, "2小时"},
        {125, "2分5秒"},
        {120, "2分"},
        {45, "45秒"},
        {0, "0秒"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeUtil::secondToTimeStr(c.seconds), c.text) << c.seconds;
}

TEST_F(ServerClock, CoarseLabelsAndWeekdays) {
    // Units are cut off, not rounded: 3599 s is 59 minutes. Below a minute the type decides
    // between "now", the seconds and an empty text.
    struct Case {
        int32_t seconds;
        int32_t type;
        const char* text;
    } cases[] = {
        {59, 1, "now"},    {59, 2, "59S"}, {59, 5, ""},      {60, 2, "1M"},
        {3599, 1, "59M!"}, {7200, 5, "2"}, {7200, 1, "2H!"}, {86400 * 3 + 5, 2, "3D"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeUtil::getBeyondTimeLabel(c.seconds, c.type), c.text) << c.seconds << " type " << c.type;
    EXPECT_EQ(TimeUtil::getDay(0), "wkSun");
    EXPECT_EQ(TimeUtil::getDay(1), "wkMon");
    EXPECT_EQ(TimeUtil::getDay(6), "wkSat");
    // Valid days run from 0 for Sunday to 6 for Saturday; a number on either side gives an empty
    // text without the week prefix.
    EXPECT_EQ(TimeUtil::getDay(7), "");
    EXPECT_EQ(TimeUtil::getDay(-1), "");
}
