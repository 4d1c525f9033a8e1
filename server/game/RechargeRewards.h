#pragma once
// The recharge reward tiers as the stand-in keeps them for one role: the
// progress of each tier type (4102) starts from the data's answers, one per
// type, and a claim (4103) of a level that waits takes it off that type's
// claimable list. The cumulative recharge tiers follow the role's recharge
// total: a tier whose threshold it reaches waits to be claimed until it is, the
// next tier is the first it does not reach. The consumption tiers keep the
// data's amounts: the stand-in counts no spending.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/game/GameData.h"

namespace Socket::welfareCmd {
class SCMD4102;
}

namespace server::game {

class StateReader;
class StateWriter;

class RechargeRewards {
public:
    static constexpr int32_t TYPE_FIRST_CHARGE = 1, TYPE_RUNNING_CHARGE = 2, TYPE_RUNNING_CONSUMPTION = 3;

    // Copies the data's progress answers (4102), the first of each type.
    explicit RechargeRewards(const ReplyFrames* progress);

    // Brings the cumulative recharge tiers (thresholds in level order) up to the
    // role's recharge `total`, the levels claimed before staying claimed.
    void follow(const std::vector<int32_t>& thresholds, int64_t total);

    // The type's progress, or null when the data has none.
    std::shared_ptr<Socket::welfareCmd::SCMD4102> progress(int32_t type) const;
    // Empty when the level was claimed; otherwise why not.
    std::string claim(int32_t type, int32_t lev);

    // What a restart keeps (AccountState.h); load throws for bytes that do not read back.
    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    std::map<int32_t, std::shared_ptr<Socket::welfareCmd::SCMD4102>> mProgress;
};

}  // namespace server::game
