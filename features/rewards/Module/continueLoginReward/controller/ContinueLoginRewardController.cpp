#include "features/rewards/Module/continueLoginReward/controller/ContinueLoginRewardController.h"

#include "net/Socket/continueLoginReward/CCMD3902.h"
#include "platform/runtime/lang/Error.h"

namespace Module::continueLoginReward::controller {

namespace {

std::shared_ptr<ContinueLoginRewardController>& continueLoginRewardControllerSlot() {
    static std::shared_ptr<ContinueLoginRewardController> instance;
    return instance;
}

}  // namespace

std::shared_ptr<ContinueLoginRewardController> ContinueLoginRewardController::getInstance() {
    auto& instance = continueLoginRewardControllerSlot();
    if (!instance) instance = std::make_shared<ContinueLoginRewardController>();
    return instance;
}

void ContinueLoginRewardController::resetInstance() {
    auto& instance = continueLoginRewardControllerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

ContinueLoginRewardController::ContinueLoginRewardController() {
    if (continueLoginRewardControllerSlot()) throw runtime::Error("ContinueLoginRewardController is a singleton!");
}

void ContinueLoginRewardController::disposeStatic() {
    auto instance = continueLoginRewardControllerSlot();
    if (instance.get() != this) return;
    dispose();
    continueLoginRewardControllerSlot().reset();
}

void ContinueLoginRewardController::toGetRewardInfos() {
    send(std::make_shared<Socket::continueLoginReward::CCMD3902>());
}

}  // namespace Module::continueLoginReward::controller
