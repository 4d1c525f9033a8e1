/*
 * Converts between instants and calendar fields with the C library, either by the device's zone
 * rules or by shifting UTC a fixed number of seconds.
 */
#include "features/arena/Module/arena/model/LocalZone.h"

namespace Module::arena::model {

namespace {

class DeviceZone : public LocalZone {
public:
    std::tm local(int64_t seconds) const override {
        const auto t = static_cast<std::time_t>(seconds);
        std::tm out{};
        localtime_r(&t, &out);
        return out;
    }
    int64_t instant(std::tm local) const override {
        // With -1, mktime works out daylight saving for that date itself; a flag carried over from
        // another time of day could move the result by an hour.
        local.tm_isdst = -1;
        return static_cast<int64_t>(std::mktime(&local));
    }
};

class FixedZone : public LocalZone {
public:
    explicit FixedZone(int32_t offset) : mOffset(offset) {}
    std::tm local(int64_t seconds) const override {
        // With an offset of 3600, instant 0 reads as 01:00; instant() subtracts the same 3600
        // again.
        const auto t = static_cast<std::time_t>(seconds + mOffset);
        std::tm out{};
        gmtime_r(&t, &out);
        return out;
    }
    int64_t instant(std::tm local) const override { return static_cast<int64_t>(timegm(&local)) - mOffset; }

private:
    int32_t mOffset;
};

}  // namespace

std::shared_ptr<const LocalZone> LocalZone::device() {
    static const auto zone = std::make_shared<const DeviceZone>();
    return zone;
}

std::shared_ptr<const LocalZone> LocalZone::fixed(int32_t offsetSeconds) {
    return std::make_shared<const FixedZone>(offsetSeconds);
}

}  // namespace Module::arena::model
