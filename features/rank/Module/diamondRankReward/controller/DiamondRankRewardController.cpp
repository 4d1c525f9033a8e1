#include "features/rank/Module/diamondRankReward/controller/DiamondRankRewardController.h"

#include "platform/runtime/lang/Error.h"

namespace Module::diamondRankReward::controller {

namespace {

std::shared_ptr<DiamondRankRewardController>& diamondRankRewardControllerSlot() {
    static std::shared_ptr<DiamondRankRewardController> instance;
    return instance;
}

}  // namespace

std::shared_ptr<DiamondRankRewardController> DiamondRankRewardController::getInstance() {
    auto& instance = diamondRankRewardControllerSlot();
    if (!instance) instance = std::make_shared<DiamondRankRewardController>();
    return instance;
}

void DiamondRankRewardController::resetInstance() {
    auto& instance = diamondRankRewardControllerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

DiamondRankRewardController::DiamondRankRewardController() {
    if (diamondRankRewardControllerSlot()) throw runtime::Error("DiamondRankRewardController is a singleton!");
}

void DiamondRankRewardController::disposeStatic() {
    auto instance = diamondRankRewardControllerSlot();
    if (instance.get() != this) return;
    dispose();
    diamondRankRewardControllerSlot().reset();
}

}  // namespace Module::diamondRankReward::controller
