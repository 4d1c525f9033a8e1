#pragma once
// One reminder of "local_notify.xml": kind 4 is stamina full, kind 5 a free
// summon (their time is computed), any other kind a fixed time of day.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace GameBase::backNotify::model {

class NotifyData : public runtime::Record {
public:
    static constexpr int32_t STAMINA_FULL = 4;
    static constexpr int32_t FREE_SUMMON = 5;

    VELMORA_RECORD(NotifyData,
        (int32_t, id),
        (int32_t, type),
        (int32_t, hour),
        (int32_t, minute),
        (std::string, notifyContent))

    // For a computed time: how many days after today it falls (a wait may be
    // longer than a day). Unset for a fixed time of day.
    std::optional<int32_t> daysAhead;
};

}  // namespace GameBase::backNotify::model
