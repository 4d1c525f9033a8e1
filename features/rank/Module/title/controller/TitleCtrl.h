#pragma once
// The titles' controller: asks for the player's titles (4800) and the
// holders (4803), stores the answers in TitleMgr and announces them; every
// "evt_show_ui_324" shows the titles pop-up (made on the first) and asks for
// both again.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::title {
class SCMD4800;
class SCMD4803;
}  // namespace Socket::title

namespace Module::title::view {
class TitleView;
}

namespace Module::title::controller {

class TitleCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(TitleCtrl, Shared, getInstance, Account)
public:
    TitleCtrl();
    ~TitleCtrl() override;

    std::string className() const override { return "TitleCtrl"; }
    // Drops the singleton with its listeners (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the player's titles.
    void toGetUserTitle();
    // Asks for the title holders.
    void toGetTitleRank();
    // "evt_show_ui_324": shows the pop-up and asks for fresh titles and holders.
    void showTitleView();
    // The pop-up, null before the first opening.
    const std::shared_ptr<view::TitleView>& titleView() const { return _titleView; }
    void handler4800(const std::shared_ptr<Socket::title::SCMD4800>& msg);
    void handler4803(const std::shared_ptr<Socket::title::SCMD4803>& msg);

private:
    std::shared_ptr<view::TitleView> _titleView;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::title::controller
