#pragma once
// The recharge reward tiers as the stand-in keeps them for one role: the
// progress of each tier type (4102) starts from the data's answers, one per
// type, and a claim (4103) of a level that waits takes it off that type's
// claimable list. Amounts and the next tier stay as the data gives them: the
// stand-in takes no payments.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "server/game/GameData.h"

namespace Socket::welfareCmd {
class SCMD4102;
}

namespace server::game {

class StateReader;
class StateWriter;

class RechargeRewards {
public:
    // Copies the data's progress answers (4102), the first of each type.
    explicit RechargeRewards(const ReplyFrames* progress);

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
