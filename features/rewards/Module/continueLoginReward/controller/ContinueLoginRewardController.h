#pragma once
// The consecutive-login rewards' controller: asks for the state (3902) and
// draws (3903), stores both answers in the model, and shows the server's
// refusals of a draw (9002 codes 903 and 904) as warnings.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::continueLoginReward {
class SCMD3902;
class SCMD3903;
}  // namespace Socket::continueLoginReward
namespace Socket::sysCmd {
class SCMD9002;
}

namespace Module::continueLoginReward::view {
class ContinueLoginRewardView;
}

namespace Module::continueLoginReward::controller {

class ContinueLoginRewardController : public MVCBase::MGController {
    VELMORA_SINGLETON(ContinueLoginRewardController, Shared, getInstance, Account)
public:
    // 9002 codes of a refused draw, and the warnings they show.
    static constexpr int32_t CODE_NO_DRAW = 903;
    static constexpr int32_t CODE_DRAW_FAILED = 904;
    static constexpr int32_t TEXT_NO_DRAW = 1614;
    static constexpr int32_t TEXT_DRAW_FAILED = 1615;

    // Registers the handlers; the first-data step asks for the state.
    ContinueLoginRewardController();
    ~ContinueLoginRewardController() override;

    std::string className() const override { return "ContinueLoginRewardController"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<ContinueLoginRewardController>::endIfCurrent(this); }
    void dispose() override;
    void disposeViewResource() override;

    // Asks for the reward states.
    void toGetRewardInfos();
    // Draws one card.
    void toGetRewardInfo();
    // Shows the consecutive-login reward view (the welfare hall's key 40) and asks for the state again.
    void showLoginRewardView();
    // Made on the first opening and kept.
    const std::shared_ptr<view::ContinueLoginRewardView>& view() const { return _view; }

    void handle3902(const std::shared_ptr<Socket::continueLoginReward::SCMD3902>& m);
    void handle3903(const std::shared_ptr<Socket::continueLoginReward::SCMD3903>& m);
    void handle9002(const std::shared_ptr<Socket::sysCmd::SCMD9002>& m);

private:
    std::shared_ptr<view::ContinueLoginRewardView> _view;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::continueLoginReward::controller
