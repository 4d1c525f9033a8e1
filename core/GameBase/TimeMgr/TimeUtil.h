#pragma once
// Texts of durations and of the time left until a moment of the server clock.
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

    // n in decimal, with a "0" in front when n <= 9 (5 gives 05, -3 gives 0-3).
    static std::string timeNumToStr(int32_t n);
    // The time from now (server clock) until `time` (server seconds), or since it
    // when `reverse` is not 0, in layout `type` 0 to 3; "" for other types.
    static std::string getTimeStr(double time, int32_t type, int32_t reverse);
};

}  // namespace GameBase::TimeMgr
