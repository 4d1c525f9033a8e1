#pragma once
// The boss trial controller: writes the four trial messages into the model,
// keeps the trial's marker and count on the dungeon area current, and opens the
// trial window (key 255) from the view pool and hands it back once closed.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Socket::bosstest {
class SCMD2005;
class SCMD2006;
class SCMD2007;
class SCMD2010;
}  // namespace Socket::bosstest

namespace Module::bosstest::view {
class BossView;
}

namespace Module::bosstest::controler {

class BossControler : public MVCBase::MGController {
    VELMORA_SINGLETON_WITH_TEXT(BossControler, Shared, instance, Account, "single error , BossControler")
public:
    // The main screen's dungeon area, whose tab the trial is.
    static constexpr int32_t AREA_TYPE = 2;
    static constexpr int32_t KEY = GameBase::WindowMgr::model::PopKey::BOSSTEST_MAIN_PANEL;

    BossControler();
    ~BossControler() override;

    std::string className() const override { return "BossControler"; }

    // Registers the handlers and bus listeners and asks for the trial's state;
    // a second call adds nothing.
    void onRegist();
    void onRemove();
    bool registered() const { return mRegistered; }

    void onBossTestUpdate(const std::shared_ptr<Socket::bosstest::SCMD2005>& m);
    void onBossOpen(const std::shared_ptr<Socket::bosstest::SCMD2006>& m);
    void onBossWarInfoUpdate(const std::shared_ptr<Socket::bosstest::SCMD2007>& m);
    void onOpenNewFlag(const std::shared_ptr<Socket::bosstest::SCMD2010>& m);
    void onVipChange();
    void onBossTestOpen();
    void OnBossViewClosed();
    void judgeNew();

    // The trial window while shown, else null.
    const std::shared_ptr<view::BossView>& view() const;

    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<BossControler>::endIfCurrent(this); }
    void dispose() override;

private:
    bool mRegistered = false;
    GameBase::Main::model::PooledPage<view::BossView> _view{KEY};
    runtime::Subscriptions mSubs;
};

}  // namespace Module::bosstest::controler
