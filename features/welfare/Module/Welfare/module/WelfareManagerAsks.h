#pragma once
// What the welfare recount asks the features that come after it: the reward
// events (consecutive login, activity chests, achievements) and the alchemy's
// free exchanges. Nothing to count without an answer.
#include <cstdint>

#include "services/common/Seams/Seam.h"

namespace Module::Welfare::module {

struct WelfareManagerRewardsAsks {
    static constexpr const char* NAME = "WelfareManagerRewardsAsks";
    virtual ~WelfareManagerRewardsAsks() = default;
    // Consecutive-login rewards that can be taken now.
    virtual int32_t loginRewardsLeft() {
        common::Seams::unanswered(NAME, "loginRewardsLeft");
        return 0;
    }
    // False exactly when every reward of the current login turn is taken.
    virtual bool loginRewardsNotShow() {
        common::Seams::unanswered(NAME, "loginRewardsNotShow");
        return true;
    }
    virtual int32_t activeChestsCanGet() {
        common::Seams::unanswered(NAME, "activeChestsCanGet");
        return 0;
    }
    // Achievements reached and not yet claimed.
    virtual int32_t achievementsCanGet() {
        common::Seams::unanswered(NAME, "achievementsCanGet");
        return 0;
    }
};

struct WelfareManagerMarketAsks {
    static constexpr const char* NAME = "WelfareManagerMarketAsks";
    virtual ~WelfareManagerMarketAsks() = default;
    // The alchemy's free exchanges; 0 before its state arrived.
    virtual int32_t lianJiFreeTimes() {
        common::Seams::unanswered(NAME, "lianJiFreeTimes");
        return 0;
    }
};

}  // namespace Module::Welfare::module
