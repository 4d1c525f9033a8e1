#pragma once
// The older album's controller: the server's codex list (3000) and entries
// (3001) into its model, the heroes' base information (1504) passed on to the
// bus as "tuJianInfoWatch", and the album page (key 301) opened from the
// content-view pool on "evt_show_ui_301".
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::tujian {
class SCMD3000;
class SCMD3001;
}  // namespace Socket::tujian
namespace Socket::yinglingCmd {
class SCMD1504;
}

namespace Module::tujian::view {
class TuJian;
}

namespace Module::tujian::control {

class TuJianControl : public MVCBase::MGController {
    VELMORA_SINGLETON_WITH_TEXT(TuJianControl, Shared, instance, Account, "instance error TuJianControl !")
public:
    TuJianControl();
    ~TuJianControl() override;

    std::string className() const override { return "TuJianControl"; }
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Starts its listeners; a second call adds nothing.
    void registListener();
    void unRegistListener();
    bool registered() const { return mRegistered; }

    void onTuJianListHandle(const std::shared_ptr<Socket::tujian::SCMD3000>& msg);
    void onTuJianUpdateHandle(const std::shared_ptr<Socket::tujian::SCMD3001>& msg);
    void onGetBaseInfo(const std::shared_ptr<Socket::yinglingCmd::SCMD1504>& msg);
    void onShowHandle();

    const std::shared_ptr<view::TuJian>& view() const { return _view.page(); }

private:
    bool mRegistered = false;
    runtime::Subscriptions mSubs;
    GameBase::Main::model::PooledPage<view::TuJian> _view;
};

}  // namespace Module::tujian::control
