#include "features/rewards/Module/continueLoginReward/controller/ContinueLoginRewardController.h"

#include "net/Socket/continueLoginReward/CCMD3902.h"

namespace Module::continueLoginReward::controller {

ContinueLoginRewardController::ContinueLoginRewardController() = default;

void ContinueLoginRewardController::toGetRewardInfos() {
    send(std::make_shared<Socket::continueLoginReward::CCMD3902>());
}

void ContinueLoginRewardController::showLoginRewardView() { ++mViewRequests; }

}  // namespace Module::continueLoginReward::controller
