#pragma once
// The consecutive-login rewards' events on the global bus.

namespace Module::continueLoginReward::vo {

class LoginRewardEvent {
public:
    // A state message (3902) was stored; no payload.
    static constexpr const char* LOGINI_REARD_INFO_CHANGE = "LOGINI_REARD_INFO_CHANGE";
};

}  // namespace Module::continueLoginReward::vo
