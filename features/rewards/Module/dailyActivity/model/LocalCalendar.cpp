/*
 * Converts between seconds and local calendar fields with the C library's own calls.
 */
#include "features/rewards/Module/dailyActivity/model/LocalCalendar.h"

namespace Module::dailyActivity::model {

std::tm LocalCalendar::local(int64_t seconds) {
    const auto t = static_cast<std::time_t>(seconds);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

int64_t LocalCalendar::instant(std::tm fields) {
    // A negative flag makes mktime work out daylight saving for the date, whatever flag the fields
    // carried.
    fields.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&fields));
}

}  // namespace Module::dailyActivity::model
