#pragma once
// The boss attack page's controller: opens the page (key 2200) on its window
// event, from the view pool or new, and hands it back to the pool once closed.
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::bossAttack::view {
class BossAttackView;
}

namespace Module::bossAttack::control {

class BossAttackContentCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(BossAttackContentCtrl, Shared, getInstance, Account)
public:
    BossAttackContentCtrl();
    ~BossAttackContentCtrl() override;

    std::string className() const override { return "BossAttackContentCtrl"; }
    void showBossAttackView();
    void OnBossAttackViewClosed();
    // The page while it is out of the pool, else null.
    const std::shared_ptr<view::BossAttackView>& view() const;

    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<BossAttackContentCtrl>::endIfCurrent(this); }
    void dispose() override;

private:
    GameBase::Main::model::PooledPage<view::BossAttackView> _view;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::bossAttack::control
