#pragma once
// Another player's heroes: asks the server for them (1540 with the player's
// role id), keeps the answer in YLSeeOtherMgr and opens their window (key 112)
// through content area 48.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Socket::yinglingCmd {
class SCMD1540;
}
namespace Module::YingLingNew::YLSeeOther::view {
class YLSeeOtherView;
}

namespace Module::YingLingNew::YLSeeOther::controller {

class YLSeeOtherCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(YLSeeOtherCtrl, Shared, getInstance, Account)
public:
    // Ending the singleton releases the window too.
    void endSingleton() {
        disposeViewResource();
        dispose();
    }
    static constexpr int32_t CMD_SEE_OTHER = 1540;

    YLSeeOtherCtrl();
    ~YLSeeOtherCtrl() override;

    std::string className() const override { return "YLSeeOtherCtrl"; }

    void addEventListeners();
    void seeOtherInfo(int32_t playerId);
    void handle1540(const std::shared_ptr<Socket::yinglingCmd::SCMD1540>& message);
    void showView();
    void OnViewClosed();
    const std::shared_ptr<view::YLSeeOtherView>& view() const { return _view.page(); }

    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<YLSeeOtherCtrl>::endIfCurrent(this); }
    void dispose() override;

private:
    GameBase::Main::model::PooledPage<view::YLSeeOtherView> _view{
        GameBase::WindowMgr::model::PopKey::YINGLING_OTHER_MATE};
    runtime::Subscriptions mSubs;
};

}  // namespace Module::YingLingNew::YLSeeOther::controller
