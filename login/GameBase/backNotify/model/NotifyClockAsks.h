#pragma once
// The local date and time the reminders are timed from. Unprovided, the
// reminders read the device's clock; tests provide it to fix the moment.
#include <ctime>

#include "services/common/Seams/Seam.h"

namespace GameBase::backNotify::model {

struct NotifyClockAsks {
    static constexpr const char* NAME = "NotifyClockAsks";
    virtual ~NotifyClockAsks() = default;

    virtual std::tm localTime() {
        common::Seams::unanswered(NAME, "localTime");
        return {};
    }
};

}  // namespace GameBase::backNotify::model
