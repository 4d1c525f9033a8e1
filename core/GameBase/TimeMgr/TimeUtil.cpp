#include "core/GameBase/TimeMgr/TimeUtil.h"

#include <cmath>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "platform/runtime/lang/Convert.h"

namespace GameBase::TimeMgr {

std::string TimeUtil::timeNumToStr(int32_t n) { return (n <= 9 ? "0" : "") + std::to_string(n); }

std::string TimeUtil::getTimeStr(double time, int32_t type, int32_t reverse) {
    using Config::LanguageConfig;
    double left = (time * 1000 - TimeMgr::getInstance()->serverTime()) * 0.001;
    if (reverse != 0) left = -left;
    // Conversions of NaN (no server time yet) give 0, as the runtime's do.
    int32_t days = runtime::toInt32(std::floor(left / SECONDS_ONE_DAY));
    int32_t hours = runtime::toInt32(std::floor((left - days * double(SECONDS_ONE_DAY)) / SECONDS_ONE_HOUR));
    int32_t secs = runtime::toInt32(std::fmod(left, SECONDS_ONE_MIN));
    int32_t mins = runtime::toInt32(std::floor(
        (left - days * double(SECONDS_ONE_DAY) - hours * double(SECONDS_ONE_HOUR) - secs) / SECONDS_ONE_MIN));
    std::string hh = timeNumToStr(hours), mm = timeNumToStr(mins), ss = timeNumToStr(secs);
    auto unit = [](int32_t text) { return LanguageConfig::Get(text); };
    std::string d, h, m, s;
    switch (type) {
        case 0:
            if (days >= 1) d = std::to_string(days) + unit(TEXT_DAY);
            if (days < 1 && hours > 0) h = hh + unit(TEXT_HOUR);
            if (days < 1) m = mm + unit(TEXT_MINUTE), s = ss + unit(TEXT_SECOND);
            break;
        case 1:
            if (days >= 1) d = std::to_string(days) + ":";
            if (hours >= 1) h = hh + ":";
            m = mm + ":";
            s = ss;
            break;
        case 2:
            if (days >= 1) d = std::to_string(days) + unit(TEXT_DAY);
            if (hours >= 1) h = hh + unit(TEXT_HOUR);
            m = mm + unit(TEXT_MINUTE);
            s = ss + unit(TEXT_SECOND);
            break;
        case 3:
            if (days >= 1) d = std::to_string(days) + unit(TEXT_DAY);
            if (days < 1 && hours >= 1) h = hh + unit(TEXT_HOUR);
            if (days < 1 && hours < 1 && mins > 0) m = mm + unit(TEXT_MINUTE);
            if (days < 1 && hours < 1) s = ss + unit(TEXT_SECOND);
            break;
        default: break;
    }
    return d + h + m + s;
}

}  // namespace GameBase::TimeMgr
