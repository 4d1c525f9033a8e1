#pragma once
// The level rewards of "level_reward.xml": which reward row belongs to a
// level (its own, else the next rewarded level above it).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/rewards/Module/levelReward/vo/LevelRewardVo.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::levelReward::model {

class LevelRewardManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(LevelRewardManager, Shared, getInstance, Account)
public:
    static constexpr const char* TABLE = "level_reward.xml";

    LevelRewardManager() = default;

    std::string className() const override { return "LevelRewardManager"; }

    // Reads the table once; a missing or broken file leaves it empty.
    void initLevelRewardArr();
    // The row of the smallest level at or above `level`; null when every row is lower.
    std::shared_ptr<vo::LevelRewardVo> getLevelRewardVo(int32_t level);

private:
    std::optional<std::vector<std::shared_ptr<vo::LevelRewardVo>>> _levelRewardArr;
};

}  // namespace Module::levelReward::model
