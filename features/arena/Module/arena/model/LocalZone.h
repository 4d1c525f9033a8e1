#pragma once
// The time zone the arena's times of day are read in: the device's own, or a
// fixed offset that tests pin.
#include <cstdint>
#include <ctime>
#include <memory>

namespace Module::arena::model {

class LocalZone {
public:
    virtual ~LocalZone() = default;
    // The local calendar time of an instant (seconds since 1970).
    virtual std::tm local(int64_t seconds) const = 0;
    // The instant of a local calendar time; fields out of range roll over.
    virtual int64_t instant(std::tm local) const = 0;

    static std::shared_ptr<const LocalZone> device();
    // A zone `offsetSeconds` east of UTC, without daylight saving.
    static std::shared_ptr<const LocalZone> fixed(int32_t offsetSeconds);
};

}  // namespace Module::arena::model
