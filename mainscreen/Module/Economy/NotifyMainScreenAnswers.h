#pragma once
// The main screen's answers to the reminders: the stamina of the currencies
// record and the stamina cap of the VIP privileges.
#include "login/GameBase/backNotify/model/NotifyMainScreenAsks.h"

namespace Module::Economy {

class NotifyMainScreenAnswers : public GameBase::backNotify::model::NotifyMainScreenAsks {
public:
    int64_t power() override;
    std::optional<int32_t> vipPowerLimit() override;
};

}  // namespace Module::Economy
