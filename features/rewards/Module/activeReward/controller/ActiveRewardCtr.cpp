#include "features/rewards/Module/activeReward/controller/ActiveRewardCtr.h"

#include "net/Socket/activeReward/CCMD601.h"
#include "net/Socket/activeReward/CCMD602.h"

namespace Module::activeReward::controller {

ActiveRewardCtr::ActiveRewardCtr() = default;

void ActiveRewardCtr::toGetRewardBagList() { send(std::make_shared<Socket::activeReward::CCMD602>()); }

void ActiveRewardCtr::toGetActiveList() { send(std::make_shared<Socket::activeReward::CCMD601>()); }

}  // namespace Module::activeReward::controller
