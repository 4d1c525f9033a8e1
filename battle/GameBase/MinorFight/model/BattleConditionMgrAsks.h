#pragma once
// Where the battle model sends the files of one preload entry when something
// other than the asset store's queue should load them (tests, benchmarks).
// Only asked when provided.
#include <string>
#include <vector>

#include "services/common/Seams/Seam.h"

namespace GameBase::MinorFight::model {

struct BattleConditionMgrAsks {
    static constexpr const char* NAME = "BattleConditionMgrAsks";
    virtual ~BattleConditionMgrAsks() = default;

    virtual void preload(const std::vector<std::string>& /*files*/) { ::common::Seams::unanswered(NAME, "preload"); }
};

}  // namespace GameBase::MinorFight::model
