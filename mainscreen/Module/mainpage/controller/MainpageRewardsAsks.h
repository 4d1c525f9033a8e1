#pragma once
// What the home page asks the rewards: the next level reward;
// counts ActiveRewardCanGet, ActiveRewardAllGot and AchievementsCanGet.
// Nothing there, 0 without an answer.
#include <optional>

#include "mainscreen/Module/mainpage/controller/MainpageTypes.h"
#include "services/common/Seams/Seam.h"

namespace Module::mainpage::controller {

struct MainpageRewardsAsks {
    static constexpr const char* NAME = "MainpageRewardsAsks";
    virtual ~MainpageRewardsAsks() = default;
    // The page's counts this party answers (MainpageMrg::ask sends each query to its party).
    virtual double count(MainpageQuery /*query*/) {
        common::Seams::unanswered(NAME, "count");
        return 0;
    }
    virtual std::optional<LevelRewardEntry> levelReward(int32_t /*level*/) {
        common::Seams::unanswered(NAME, "levelReward");
        return std::nullopt;
    }
};

}  // namespace Module::mainpage::controller
