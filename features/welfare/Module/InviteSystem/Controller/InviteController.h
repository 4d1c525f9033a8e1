#pragma once
// The invitations' controller: stores each invitation data (107) and tells the
// pages and the red dots; opens the invitation page (350, the hall's tab 66),
// the friend-code page (67) and the reward pop-up (306); keeps the tiers'
// gift-pack contents (1298 of type 4) by pack, so each pack is asked once.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::loginCmd {
class SCMD107;
}
namespace Socket::itemCmd {
class SCMD1298;
}
namespace Module::InviteSystem::View {
class NewInviteView;
class OtherInviteCell;
class LingQuView;
}  // namespace Module::InviteSystem::View

namespace Module::InviteSystem::Controller {

class InviteController : public MVCBase::MGController {
    VELMORA_SINGLETON(InviteController, Shared, GetInstance, Account)
public:
    static constexpr int32_t SHARE_SOCIAL = 3;

    InviteController();
    ~InviteController() override;

    std::string className() const override { return "InviteController"; }
    void disposeStatic() override { ::common::Singleton<InviteController>::endIfCurrent(this); }
    void disposeViewResource() override;
    void dispose() override;

    void SCMD107Handler(const std::shared_ptr<Socket::loginCmd::SCMD107>& message);
    void showInviteMy(const runtime::Value& param = runtime::Value());
    void showInviteOther(const runtime::Value& param = runtime::Value());
    void OnViewClosed();
    void OnOtherViewClosed();
    void onShowLingQuHandle(const runtime::Value& param = runtime::Value());
    // A gift pack's contents from the item controller; the open page draws them.
    void setInDic(const std::shared_ptr<Socket::itemCmd::SCMD1298>& message);
    void send4205(int32_t type);
    void onFBShareHandle();

    // The cached contents of a gift pack, or null.
    std::shared_ptr<Socket::itemCmd::SCMD1298> libao(int32_t itemId) const;
    const std::map<int32_t, std::shared_ptr<Socket::itemCmd::SCMD1298>>& libaoList() const { return _libaoList; }

    const std::shared_ptr<View::NewInviteView>& newInvite() const;
    const std::shared_ptr<View::OtherInviteCell>& inviteOther() const;
    const std::shared_ptr<View::LingQuView>& lingquView() const { return _lingquView; }

private:
    void addListener();

    GameBase::Main::model::PooledPage<View::NewInviteView> _newInvite;
    GameBase::Main::model::PooledPage<View::OtherInviteCell> _inviteOther;
    std::shared_ptr<View::LingQuView> _lingquView;
    std::map<int32_t, std::shared_ptr<Socket::itemCmd::SCMD1298>> _libaoList;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::InviteSystem::Controller
