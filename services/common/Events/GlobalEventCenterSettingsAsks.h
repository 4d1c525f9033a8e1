#pragma once
// What the life cycle asks of the player's settings (the reminders' switch).
#include <cstdint>
#include <string>

#include "services/common/Seams/Seam.h"

namespace common::Events {

struct GlobalEventCenterSettingsAsks {
    static constexpr const char* NAME = "GlobalEventCenterSettingsAsks";
    virtual ~GlobalEventCenterSettingsAsks() = default;

    virtual int32_t settingValue(const std::string& key) {
        (void)key;
        Seams::unanswered(NAME, "settingValue");
        return 0;
    }
};

}  // namespace common::Events
