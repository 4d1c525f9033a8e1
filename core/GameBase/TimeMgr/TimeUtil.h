#pragma once
// Texts of durations, of the time left until a moment of the server clock, and
// of weekdays.
#include <cstdint>
#include <string>

namespace GameBase::TimeMgr {

class TimeUtil {
public:
    static constexpr int32_t SECONDS_ONE_DAY = 86400;
    static constexpr int32_t SECONDS_ONE_HOUR = 3600;
    static constexpr int32_t SECONDS_ONE_MIN = 60;
    // Unit words of the text table: day, hour, minute, second.
    static constexpr int32_t TEXT_DAY = 873;
    static constexpr int32_t TEXT_HOUR = 874;
    static constexpr int32_t TEXT_MINUTE = 875;
    static constexpr int32_t TEXT_SECOND = 876;
    // Texts of the coarse labels: the unit words, "ago", "just now", "seconds".
    static constexpr int32_t TEXT_BEYOND_DAYS = 263;
    static constexpr int32_t TEXT_BEYOND_HOURS = 1778;
    static constexpr int32_t TEXT_BEYOND_MINUTES = 1779;
    static constexpr int32_t TEXT_BEYOND_AGO = 1777;
    static constexpr int32_t TEXT_BEYOND_NOW = 1780;
    static constexpr int32_t TEXT_BEYOND_SECONDS = 265;
    // Weekday names: the prefix, then Sunday to Saturday.
    static constexpr int32_t TEXT_WEEK = 1721;
    static constexpr int32_t TEXT_WEEKDAYS[7] = {204, 537, 538, 539, 540, 541, 542};
    // The fixed unit words of secondToTimeStr.
    static constexpr const char* WORD_DAY = "天";
    static constexpr const char* WORD_HOUR = "小时";
    static constexpr const char* WORD_MINUTE = "分";
    static constexpr const char* WORD_SECOND = "秒";

    // n in decimal, with a "0" in front when n <= 9 (5 gives 05, -3 gives 0-3).
    static std::string timeNumToStr(int32_t n);
    // A duration in its two largest units that are not 0 (3720 gives 1小时2分).
    static std::string secondToTimeStr(int32_t seconds);
    // The time from now (server clock) until `time` (server seconds), or since it
    // when `reverse` is not 0, in layout `type` 0 to 3; "" for other types.
    static std::string getTimeStr(double time, int32_t type, int32_t reverse);
    // The same appended to `into` (countdowns written into a kept buffer).
    static void appendTimeStr(std::string& into, double time, int32_t type, int32_t reverse);
    // A duration in its coarsest unit, as a label (type 1 "... ago", type 2 bare).
    static std::string getBeyondTimeLabel(int32_t seconds, int32_t type);
    // The name of a weekday, 0 Sunday to 6 Saturday; "" for other values.
    static std::string getDay(int32_t day);
};

}  // namespace GameBase::TimeMgr
