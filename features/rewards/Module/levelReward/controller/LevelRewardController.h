#pragma once
// The level rewards' controller: the server's notice 9002 code 4900 opens the
// level reward pop-up when the player's level has a reward row of its own.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::sysCmd {
class SCMD9002;
}

namespace Module::levelReward::view {
class LevelRewardView;
}

namespace Module::levelReward::controller {

class LevelRewardController : public MVCBase::MGController {
    VELMORA_SINGLETON(LevelRewardController, Shared, getInstance, Account)
public:
    // The 9002 code of a level reward that is due.
    static constexpr int32_t CODE_LEVEL_REWARD = 4900;

    LevelRewardController();
    ~LevelRewardController() override;

    std::string className() const override { return "LevelRewardController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<LevelRewardController>::endIfCurrent(this); }
    void dispose() override;

    void handle9002(const std::shared_ptr<Socket::sysCmd::SCMD9002>& m);
    // Shows the pop-up when the player's level is exactly a rewarded level.
    void toShowLevelRewardView();
    void showLevelRewardView();
    // Made on the first showing and kept.
    const std::shared_ptr<view::LevelRewardView>& levelRewardView() const { return _levelRewardView; }

    void disposeViewResource() override;

private:
    std::shared_ptr<view::LevelRewardView> _levelRewardView;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::levelReward::controller
