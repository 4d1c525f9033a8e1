/*
 * Makes display texts from times, in three ways: a plain duration in its two largest units, the
 * span between a given time and the server clock in one of several layouts, and a rough age in a
 * single unit. The span functions read the server clock at each call, so their result changes with
 * time, while the others depend only on their arguments and the language texts. Unit words come
 * from fixed constants in the first way and from the language table in the rest.
 */
#include "core/GameBase/TimeMgr/TimeUtil.h"

#include <charconv>
#include <cmath>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "platform/runtime/lang/Convert.h"

namespace GameBase::TimeMgr {

namespace {

// n in decimal, with a "0" in front when n <= 9.
void appendTimeNum(std::string& into, int32_t n) {
    if (n <= 9) into += '0';
    char digits[16];
    into.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

}  // namespace

std::string TimeUtil::timeNumToStr(int32_t n) {
    std::string text;
    appendTimeNum(text, n);
    return text;
}

std::string TimeUtil::secondToTimeStr(int32_t seconds) {
    // As the runtime divides: in Numbers, each field truncated at the end.
    double total = seconds;
    // Each field is the rest left by the next larger unit. 90061 seconds give s 1, m 1, h 1 (25.01
    // hours modulo 24) and d 1.
    int32_t s = runtime::toInt32(std::fmod(total, SECONDS_ONE_MIN));
    int32_t m = runtime::toInt32(std::fmod(total / SECONDS_ONE_MIN, 60));
    int32_t h = runtime::toInt32(std::fmod(total / SECONDS_ONE_HOUR, 24));
    int32_t d = runtime::toInt32(total / SECONDS_ONE_DAY);
    auto n = [](int32_t v) { return std::to_string(v); };
    // Only the largest unit and the one right below it are shown, and the lower one only when it
    // is above zero. 90061 gives one day and one hour; 86460 gives just one day, as its hour field
    // is 0. Zero seconds still give "0" with the second word.
    if (d > 0) return h > 0 ? n(d) + WORD_DAY + n(h) + WORD_HOUR : n(d) + WORD_DAY;
    if (h > 0) return m > 0 ? n(h) + WORD_HOUR + n(m) + WORD_MINUTE : n(h) + WORD_HOUR;
    if (m > 0) return s > 0 ? n(m) + WORD_MINUTE + n(s) + WORD_SECOND : n(m) + WORD_MINUTE;
    return n(s) + WORD_SECOND;
}

std::string TimeUtil::getTimeStr(double time, int32_t type, int32_t reverse) {
    std::string text;
    appendTimeStr(text, time, type, reverse);
    return text;
}

// Appends to the string without clearing it, so a caller can build a longer line in one buffer.
void TimeUtil::appendTimeStr(std::string& into, double time, int32_t type, int32_t reverse) {
    using Config::LanguageConfig;
    // The given time is in seconds and the server clock in milliseconds; the result is in seconds.
    // Time 1000 at server time 910000 leaves 90. A nonzero reverse flips the sign, for counting up
    // from a past moment.
    double left = (time * 1000 - TimeMgr::getInstance()->serverTime()) * 0.001;
    if (reverse != 0) left = -left;
    // Conversions of NaN (no server time yet) give 0, as the runtime's do.
    int32_t days = runtime::toInt32(std::floor(left / SECONDS_ONE_DAY));
    // Days are taken off before hours are counted. For 93784.5 seconds left: 1 day, then 7384.5 /
    // 3600 gives 2 hours.
    int32_t hours = runtime::toInt32(std::floor((left - days * double(SECONDS_ONE_DAY)) / SECONDS_ONE_HOUR));
    int32_t secs = runtime::toInt32(std::fmod(left, SECONDS_ONE_MIN));
    // In the same example secs is 4, and what remains is 180.5, which gives 3 minutes; the half
    // second is lost in the floor.
    int32_t mins = runtime::toInt32(std::floor(
        (left - days * double(SECONDS_ONE_DAY) - hours * double(SECONDS_ONE_HOUR) - secs) / SECONDS_ONE_MIN));
    // The unit texts are a few characters: they fit a string without a heap block.
    auto unit = [&](int32_t text) { into += LanguageConfig::Get(text); };
    auto field = [&](int32_t n, int32_t text) {
        appendTimeNum(into, n);
        unit(text);
    };
    // Days are written without the leading zero that the other fields get.
    auto daysField = [&] {
        char digits[16];
        into.append(digits, std::to_chars(digits, digits + sizeof digits, days).ptr);
    };
    // Days, hours, minutes and seconds in that order, each when the type shows it.
    switch (type) {
        // From one day up only the days are shown; below that, minutes and seconds always appear,
        // and hours only when above zero.
        case 0:
            if (days >= 1) daysField(), unit(TEXT_DAY);
            if (days < 1 && hours > 0) field(hours, TEXT_HOUR);
            if (days < 1) field(mins, TEXT_MINUTE), field(secs, TEXT_SECOND);
            break;
        // The colon form: 93784 seconds left give "1:02:03:04", and 90 give "01:30".
        case 1:
            if (days >= 1) daysField(), into += ':';
            if (hours >= 1) appendTimeNum(into, hours), into += ':';
            appendTimeNum(into, mins);
            into += ':';
            appendTimeNum(into, secs);
            break;
        case 2:
            if (days >= 1) daysField(), unit(TEXT_DAY);
            if (hours >= 1) field(hours, TEXT_HOUR);
            field(mins, TEXT_MINUTE);
            field(secs, TEXT_SECOND);
            break;
        // The coarse form: days alone, else hours alone, else minutes and seconds. Two hours and
        // five minutes show only the hours.
        case 3:
            if (days >= 1) daysField(), unit(TEXT_DAY);
            if (days < 1 && hours >= 1) field(hours, TEXT_HOUR);
            if (days < 1 && hours < 1 && mins > 0) field(mins, TEXT_MINUTE);
            if (days < 1 && hours < 1) field(secs, TEXT_SECOND);
            break;
        default: break;
    }
}

std::string TimeUtil::getBeyondTimeLabel(int32_t seconds, int32_t type) {
    using Config::LanguageConfig;
    // A divisor still at 0 after the tests means less than a minute, which has its own texts below
    // and must not reach the division.
    int32_t unit = 0, divisor = 0;
    if (seconds >= SECONDS_ONE_DAY) {
        unit = TEXT_BEYOND_DAYS, divisor = SECONDS_ONE_DAY;
    } else if (seconds >= SECONDS_ONE_HOUR) {
        unit = TEXT_BEYOND_HOURS, divisor = SECONDS_ONE_HOUR;
    } else if (seconds >= SECONDS_ONE_MIN) {
        unit = TEXT_BEYOND_MINUTES, divisor = SECONDS_ONE_MIN;
    }
    if (divisor == 0) {
        if (type == 1) return LanguageConfig::Get(TEXT_BEYOND_NOW);
        if (type == 2) return std::to_string(seconds) + LanguageConfig::Get(TEXT_BEYOND_SECONDS);
        return "";
    }
    // Whole units only, rounded down: 7300 seconds are 7300 / 3600 = 2 hours. Type 1 adds the unit
    // and the "ago" text, type 2 only the unit, and other types return the bare number.
    std::string count = std::to_string(seconds / divisor);
    if (type == 1) return count + LanguageConfig::Get(unit) + LanguageConfig::Get(TEXT_BEYOND_AGO);
    if (type == 2) return count + LanguageConfig::Get(unit);
    return count;
}

std::string TimeUtil::getDay(int32_t day) {
    // Keeps the table index within 0 to 6; any other day gives an empty text.
    if (day < 0 || day > 6) return "";
    return Config::LanguageConfig::Get(TEXT_WEEK) + Config::LanguageConfig::Get(TEXT_WEEKDAYS[day]);
}

}  // namespace GameBase::TimeMgr
