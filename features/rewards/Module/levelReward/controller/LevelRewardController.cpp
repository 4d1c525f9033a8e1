#include "features/rewards/Module/levelReward/controller/LevelRewardController.h"

#include "platform/runtime/lang/Error.h"

namespace Module::levelReward::controller {

namespace {

std::shared_ptr<LevelRewardController>& levelRewardControllerSlot() {
    static std::shared_ptr<LevelRewardController> instance;
    return instance;
}

}  // namespace

std::shared_ptr<LevelRewardController> LevelRewardController::getInstance() {
    auto& instance = levelRewardControllerSlot();
    if (!instance) instance = std::make_shared<LevelRewardController>();
    return instance;
}

void LevelRewardController::resetInstance() {
    auto& instance = levelRewardControllerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

LevelRewardController::LevelRewardController() {
    if (levelRewardControllerSlot()) throw runtime::Error("LevelRewardController is a singleton!");
}

void LevelRewardController::disposeStatic() {
    auto instance = levelRewardControllerSlot();
    if (instance.get() != this) return;
    dispose();
    levelRewardControllerSlot().reset();
}

}  // namespace Module::levelReward::controller
