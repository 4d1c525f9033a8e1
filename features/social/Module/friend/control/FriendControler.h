#pragma once
// The friends controller: one handler per server command 1800-1809, each
// feeding FriendProxy (1801 goes to the card untouched, on the bus), and the
// friends page (tab 400), held while shown and pooled once flown out.
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::friendCmd {
class SCMD1800;
class SCMD1802;
class SCMD1803;
class SCMD1804;
class SCMD1806;
class SCMD1807;
class SCMD1808;
class SCMD1809;
class SCMDFriendInfo;
class SCMDFriendVo;
}  // namespace Socket::friendCmd

namespace Module::friend_ {
class FriendView;
}

namespace Module::friend_::control {

class FriendControler : public MVCBase::MGController {
    VELMORA_SINGLETON_WITH_TEXT(FriendControler, Shared, instance, Account, "single instance error ! FriendControler")
public:
    static constexpr int32_t KEY = 400;

    FriendControler();
    ~FriendControler() override;

    std::string className() const override { return "FriendControler"; }
    void dispose() override;
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<FriendControler>::endIfCurrent(this); }

    // Starts its listeners; a second call adds nothing.
    void onRegist();
    void onRemove();
    bool registered() const { return mSubs.size() != 0; }
    // Shows the page (taken from the pool or made) unless its fly-out holds it,
    // and asks for the friend list.
    void onShowHandle();
    const std::shared_ptr<FriendView>& view() const { return _view.page(); }

    void onGetFriendList(const std::shared_ptr<Socket::friendCmd::SCMD1800>& msg);
    void onWatchInfo(const std::shared_ptr<Socket::friendCmd::SCMDFriendInfo>& msg);
    void onMoveBalckHandle(const std::shared_ptr<Socket::friendCmd::SCMD1802>& msg);
    void onDelBlack(const std::shared_ptr<Socket::friendCmd::SCMD1803>& msg);
    void onSearchHandle(const std::shared_ptr<Socket::friendCmd::SCMD1804>& msg);
    void onAddFriend(const std::shared_ptr<Socket::friendCmd::SCMDFriendVo>& msg);
    void onUpdateJiaoHuHandle(const std::shared_ptr<Socket::friendCmd::SCMD1806>& msg);
    void onGaveTiLiHandle(const std::shared_ptr<Socket::friendCmd::SCMD1807>& msg);
    void onGetTiLiHandle(const std::shared_ptr<Socket::friendCmd::SCMD1808>& msg);
    void onFriendPowerStatusList(const std::shared_ptr<Socket::friendCmd::SCMD1809>& msg);

private:
    GameBase::Main::model::PooledPage<FriendView> _view{KEY};
    runtime::Subscriptions mSubs;
};

}  // namespace Module::friend_::control
