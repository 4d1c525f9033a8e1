#pragma once
// The activity points' controller: opens the page (key 320), asks for the
// missions' progress (601) and the chests (602), claims a chest (603), and
// hands the replies to the model and the page.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::activeReward {
class SCMD601;
class SCMD602;
}  // namespace Socket::activeReward
namespace Module::activeReward::view {
class ActiveRewardView;
}

namespace Module::activeReward::controller {

class ActiveRewardCtr : public MVCBase::MGController {
    VELMORA_SINGLETON(ActiveRewardCtr, Shared, getInstance, Account)
public:
    ActiveRewardCtr();
    ~ActiveRewardCtr() override;

    std::string className() const override { return "ActiveRewardCtr"; }
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the chests.
    void toGetRewardBagList();
    // Asks for the missions' progress.
    void toGetActiveList();
    // Claims the chest of this threshold.
    void toGetReward(int32_t needPoints);

    void showActiveRewardView();
    void handler601(const std::shared_ptr<Socket::activeReward::SCMD601>& message);
    void handler602(const std::shared_ptr<Socket::activeReward::SCMD602>& message);
    // The held page, or null.
    std::shared_ptr<view::ActiveRewardView> page() const;

private:
    void initListeners();

    std::unique_ptr<GameBase::Main::model::PooledPage<view::ActiveRewardView>> mPage;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::activeReward::controller
