#pragma once
// Calendar fields of an instant in the device's time zone (the process's TZ
// setting), and back: the one place the schedule reads local dates from.
#include <cstdint>
#include <ctime>

namespace Module::dailyActivity::model {

class LocalCalendar {
public:
    // The local fields of `seconds` since 1970-01-01 UTC.
    static std::tm local(int64_t seconds);
    // The instant of local fields; daylight saving taken from the zone's rules.
    static int64_t instant(std::tm fields);
    // The date as one number, year * 10000 + month * 100 + day.
    static int32_t dateKey(const std::tm& fields) {
        return (fields.tm_year + 1900) * 10000 + (fields.tm_mon + 1) * 100 + fields.tm_mday;
    }
};

}  // namespace Module::dailyActivity::model
