#include "features/rank/Module/diamondRankReward/controller/DiamondRankRewardController.h"

namespace Module::diamondRankReward::controller {

DiamondRankRewardController::DiamondRankRewardController() = default;

}  // namespace Module::diamondRankReward::controller
