/*
 * Turns an instant plus a zone offset into calendar fields, taking both from a replaceable source
 * when one is set and from the system clock otherwise.
 */
#include "features/welfare/Module/Welfare/module/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

namespace Module::Welfare::module {

namespace {
DeviceClock::Source& source() {
    // Built on first use, so static initialisation order does not matter.
    static DeviceClock::Source s;
    return s;
}
}  // namespace

DeviceClock::Reading DeviceClock::deviceReading() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds: 7200 gives 120 minutes, daylight saving included.
    return {static_cast<double>(duration_cast<milliseconds>(now.time_since_epoch()).count()),
            static_cast<int32_t>(local.tm_gmtoff / 60)};
}

DeviceClock::LocalTime DeviceClock::localOf(const Reading& reading) {
    // NaN or infinity counts as instant 0, since casting it to time_t is undefined.
    const double ms = std::isfinite(reading.epochMs) ? reading.epochMs : 0;
    // floor keeps instants before 1970 right: -1 ms is second -1, 23:59:59.
    const std::time_t shifted =
        static_cast<std::time_t>(std::floor(ms / 1000.0)) + static_cast<std::time_t>(reading.offsetMinutes) * 60;
    std::tm fields{};
    // The offset is already added, so gmtime_r must not apply the process's zone again.
    gmtime_r(&shifted, &fields);
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

DeviceClock::LocalTime DeviceClock::now() { return localOf(source() ? source()() : deviceReading()); }

double DeviceClock::epochMs() { return (source() ? source()() : deviceReading()).epochMs; }

DeviceClock::Source DeviceClock::setSource(Source s) { return std::exchange(source(), std::move(s)); }

}  // namespace Module::Welfare::module
