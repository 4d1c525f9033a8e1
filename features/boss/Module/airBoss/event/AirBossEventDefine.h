#pragma once
// The world boss manager's own event (raised on the manager, not on the bus).
namespace Module::airBoss::event {

class AirBossEventDefine {
public:
    static constexpr const char* AIRBOSS_RANK_CHANGE = "AIRBOSS_RANK_CHANGE";
};

}  // namespace Module::airBoss::event
