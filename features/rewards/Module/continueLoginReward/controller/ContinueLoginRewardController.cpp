#include "features/rewards/Module/continueLoginReward/controller/ContinueLoginRewardController.h"

#include "net/Socket/continueLoginReward/CCMD3902.h"

namespace Module::continueLoginReward::controller {

ContinueLoginRewardController::ContinueLoginRewardController() = default;

void ContinueLoginRewardController::toGetRewardInfos() {
    _Socket->sendMessage(CMD_REWARD_INFOS, std::make_shared<Socket::continueLoginReward::CCMD3902>());
}

}  // namespace Module::continueLoginReward::controller
