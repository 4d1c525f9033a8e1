/*
 * Extends the rewards world with what time-dependent pages need: more styles and texts, four more
 * layouts, a notice table and control over zone and clock. SetUp() runs the base set-up first and
 * ends by pinning the zone to UTC, and TearDown() gives the process its old zone back. Tests
 * combine localInstant() with clockAt() to place the server clock at a local time, and windows()
 * to build the matching reply body.
 */
#include "tests/features/rewards/support/ScheduleEnv.h"

#include <cstdlib>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/welfare/Module/Welfare/module/WelfareXmlMgr.h"
#include "tests/support/TestEnv.h"

namespace rewardstest {

RewardsEnv::World ScheduleEnv::world() const {
    World w = RewardsEnv::world();
    std::string more;
    for (const char* style : {"Canvas79", "Canvas109", "Canvas11", "Canvas_circle", "Canvas_check"})
        more += std::string(R"(<style name=")") + style + R"(" skin="CanvasSkin" rect="10,10,10,10"/>)";
    // The search finds the end of the sheet, where the Canvas component closes directly before
    // </css>, so the new styles land inside Canvas. The Button component's closing tag is followed
    // by a line break and does not match.
    const auto at = w.css.find("</component></css>");
    if (at != std::string::npos) w.css.insert(at, more);
    w.texts.emplace_back(203, "/");
    w.texts.emplace_back(204, "");
    w.texts.emplace_back(1721, "");
    for (auto [id, name] : std::vector<std::pair<int32_t, const char*>>{
             {537, "Mon"}, {538, "Tue"}, {539, "Wed"}, {540, "Thu"}, {541, "Fri"}, {542, "Sat"}})
        w.texts.emplace_back(id, name);
    for (int32_t id : {508, 833, 834, 1266, 1267, 1374}) w.texts.emplace_back(id, "t" + std::to_string(id));
    return w;
}

void ScheduleEnv::SetUp() {
    RewardsEnv::SetUp();
    if (!ready()) return;
    const std::string ui = testsupport::sourceDir() + "/features/rewards/sample/ui/";
    for (const char* name :
         {"dailyActivity/dailyactivity", "dailyActivity/item_daily", "activeReward/hyd", "activeReward/item"}) {
        const std::string xml = fileText(ui + name + ".xml");
        ASSERT_FALSE(xml.empty()) << name;
        bundle.write(Config::ConfigManager::UI_FILE_PATH + name + ".ui", uiFile(xml));
    }
    // Activities 1 to 3 are in the schedule, 4 is not; 99 has no notice.
    table(Module::Welfare::module::WelfareXmlMgr::NOTICE_FILE,
          R"(<item id="1" title="Boss" show_in_daily="1"/><item id="2" title="Arena" show_in_daily="1"/>)"
          R"(<item id="3" title="Tower" show_in_daily="1"/><item id="4" title="Hidden" show_in_daily="0"/>)");
    // Parsing comes after table(), because the notices must be in the bundle when they are read.
    Module::Welfare::module::WelfareXmlMgr::getInstance()->parseXml();
    zone("UTC0");
}

void ScheduleEnv::TearDown() {
    RewardsEnv::TearDown();
    // If SetUp stopped early, zone() never ran and there is nothing to restore. A TZ that was
    // unset before is unset again, not left as an empty string.
    if (!mZoneSet) return;
    if (mSavedZone)
        setenv("TZ", mSavedZone->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

void ScheduleEnv::zone(const char* tz) {
    // Only the first call saves the old value. Without this check a test calling zone() after
    // SetUp would save "UTC0" as if it were the process's own zone.
    if (!mZoneSet) {
        if (const char* before = std::getenv("TZ")) mSavedZone = before;
        mZoneSet = true;
    }
    setenv("TZ", tz, 1);
    // Makes the C library take up the changed TZ.
    tzset();
}

// std::tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2. With
// tm_isdst at -1, mktime decides about summer time itself: in "CET-1CEST,M3.5.0,M10.5.0/3", noon
// on 1 July is 10:00 UTC. Values past a range carry over, as day 32 of January does into February.
int64_t ScheduleEnv::localInstant(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&t));
}

void ScheduleEnv::clockAt(int64_t seconds) {
    // Takes seconds and passes on milliseconds, so 60 becomes 60000.
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(static_cast<double>(seconds) * 1000);
}

Wire ScheduleEnv::windows(const std::vector<std::tuple<int32_t, int64_t, int64_t>>& list) {
    Wire w;
    // The count goes first, so an empty list still gives a valid body holding just a zero count.
    w.i16(static_cast<int32_t>(list.size()));
    for (const auto& [id, begin, end] : list) w.i16(id).i32(begin).i32(end);
    return w;
}

}  // namespace rewardstest
