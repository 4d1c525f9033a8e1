#include "features/rewards/Module/activeReward/controller/ActiveRewardCtr.h"

#include "net/Socket/activeReward/CCMD601.h"
#include "net/Socket/activeReward/CCMD602.h"
#include "platform/runtime/lang/Error.h"

namespace Module::activeReward::controller {

namespace {

std::shared_ptr<ActiveRewardCtr>& activeRewardCtrSlot() {
    static std::shared_ptr<ActiveRewardCtr> instance;
    return instance;
}

}  // namespace

std::shared_ptr<ActiveRewardCtr> ActiveRewardCtr::getInstance() {
    auto& instance = activeRewardCtrSlot();
    if (!instance) instance = std::make_shared<ActiveRewardCtr>();
    return instance;
}

void ActiveRewardCtr::resetInstance() {
    auto& instance = activeRewardCtrSlot();
    if (instance) instance->dispose();
    instance.reset();
}

ActiveRewardCtr::ActiveRewardCtr() {
    if (activeRewardCtrSlot()) throw runtime::Error("ActiveRewardCtr is a singleton!");
}

void ActiveRewardCtr::disposeStatic() {
    auto instance = activeRewardCtrSlot();
    if (instance.get() != this) return;
    dispose();
    activeRewardCtrSlot().reset();
}

void ActiveRewardCtr::toGetRewardBagList() { send(std::make_shared<Socket::activeReward::CCMD602>()); }

void ActiveRewardCtr::toGetActiveList() { send(std::make_shared<Socket::activeReward::CCMD601>()); }

}  // namespace Module::activeReward::controller
