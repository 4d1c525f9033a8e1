#include "features/rewards/Module/levelReward/controller/LevelRewardController.h"

namespace Module::levelReward::controller {

LevelRewardController::LevelRewardController() = default;

}  // namespace Module::levelReward::controller
