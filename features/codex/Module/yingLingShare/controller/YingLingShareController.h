#pragma once
// The hero share card's controller: each 1542 replaces the heroes still to be
// shown and, 1200 ms later, shows the first of them on the card.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::yinglingCmd {
class SCMD1542;
class SCMD1542Info;
}  // namespace Socket::yinglingCmd
namespace Module::yingLingShare::view {
class YingLingShareView;
}

namespace Module::yingLingShare::controller {

class YingLingShareController : public MVCBase::MGController {
    VELMORA_SINGLETON(YingLingShareController, Shared, getInstance, Account)
public:
    static constexpr double SHOW_AFTER_MS = 1200;

    YingLingShareController();
    ~YingLingShareController() override;

    std::string className() const override { return "YingLingShareController"; }
    void dispose() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<YingLingShareController>::endIfCurrent(this); }

    void handler1542(const std::shared_ptr<Socket::yinglingCmd::SCMD1542>& msg);
    void showYinglingShareView();
    // Takes the next waiting hero onto `currentCfgId`; false when none waits.
    bool takeNext();

    int32_t currentCfgId = 0;
    std::deque<std::shared_ptr<Socket::yinglingCmd::SCMD1542Info>> needShowArr;
    const std::shared_ptr<view::YingLingShareView>& shareView() const { return _view; }

private:
    void initListerners();

    std::shared_ptr<view::YingLingShareView> _view;
    runtime::Subscriptions mSubs;
    runtime::Subscriptions mSteps;
};

}  // namespace Module::yingLingShare::controller
