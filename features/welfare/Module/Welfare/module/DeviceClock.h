#pragma once
// The device's own date and time in its time zone, which the notice clock
// shows (not the server's time). Tests put a fixed instant and zone in place.
#include <cstdint>
#include <functional>
#include <optional>

namespace Module::Welfare::module {

class DeviceClock {
public:
    struct LocalTime {
        int32_t year = 1970, month = 1, day = 1, hours = 0, minutes = 0, seconds = 0;
    };
    // An instant in milliseconds since 1970-01-01 UTC and the zone's offset from UTC in minutes.
    struct Reading {
        double epochMs = 0;
        int32_t offsetMinutes = 0;
    };
    using Source = std::function<Reading()>;

    // The device's local date and time now.
    static LocalTime now();
    // The device's instant now, milliseconds since 1970-01-01 UTC.
    static double epochMs();
    // The local fields of a reading.
    static LocalTime localOf(const Reading& reading);
    // Replaces the device's clock; empty restores it. Gives the one before.
    static Source setSource(Source source);

private:
    static Reading deviceReading();
};

}  // namespace Module::Welfare::module
