#pragma once
// The investment plans as the local server keeps them for one role: which plan
// is bought (one per role) and which rewards are taken. The plans and rewards
// are the data's definitions (4703); a reward is ready (4700) once the role's
// level reaches its grade in a bought plan. A role made here starts with none
// bought; the sample role with the data's state.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace Socket::investPlan {
class SCMD4700;
class SCMD4703;
class SCMD4703Award;
class SCMD4703Invest;
}  // namespace Socket::investPlan

namespace server::game {

class StateReader;
class StateWriter;

class Investments {
public:
    // `plans` may be null (nothing to buy); `seed` null: nothing bought or taken.
    Investments(std::shared_ptr<const Socket::investPlan::SCMD4703> plans, const Socket::investPlan::SCMD4700* seed);

    std::shared_ptr<Socket::investPlan::SCMD4700> state(int32_t level) const;

    // What a buy or a claim pays out or costs; `refused` empty when it went through.
    struct Outcome {
        std::string refused;
        int64_t diamonds = 0, gold = 0;
        int32_t item = 0, count = 0;
    };
    // The plan's price is `diamonds` out; the caller takes it from the purse.
    Outcome buy(int32_t plan, int64_t held);
    Outcome claim(int32_t reward, int32_t level);

    // What a restart keeps (AccountState.h); load throws for bytes that do not read back.
    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    const Socket::investPlan::SCMD4703Invest* planOf(int32_t plan) const;
    const Socket::investPlan::SCMD4703Award* rewardOf(int32_t reward) const;

    std::shared_ptr<const Socket::investPlan::SCMD4703> mPlans;
    std::set<int32_t> mBought, mTaken;
};

}  // namespace server::game
