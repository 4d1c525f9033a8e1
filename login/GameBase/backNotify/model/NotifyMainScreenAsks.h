#pragma once
// What the reminders ask the main screen: the player's stamina and the VIP
// stamina cap.
#include <cstdint>
#include <optional>

#include "services/common/Seams/Seam.h"

namespace GameBase::backNotify::model {

struct NotifyMainScreenAsks {
    static constexpr const char* NAME = "NotifyMainScreenAsks";
    virtual ~NotifyMainScreenAsks() = default;

    // The player's stamina (the currencies record).
    virtual int64_t power() {
        common::Seams::unanswered(NAME, "power");
        return 0;
    }
    // The stamina cap of the VIP privilege of type 5 while the VIP data are
    // loaded; none otherwise (system value 7 stands in).
    virtual std::optional<int32_t> vipPowerLimit() {
        common::Seams::unanswered(NAME, "vipPowerLimit");
        return std::nullopt;
    }
};

}  // namespace GameBase::backNotify::model
