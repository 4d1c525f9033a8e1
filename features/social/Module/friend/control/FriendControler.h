#pragma once
// Partial: the friends page (key 400) is not opened yet; the handlers are complete.
// The friends controller: one handler per server command 1800-1809, each
// feeding FriendProxy (1801 goes to the card untouched, on the bus).
#include <memory>
#include <string>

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

namespace Module::friend_::control {

class FriendControler : public MVCBase::MGController {
    VELMORA_SINGLETON_WITH_TEXT(FriendControler, Shared, instance, Account, "single instance error ! FriendControler")
public:
    FriendControler();
    ~FriendControler() override;

    std::string className() const override { return "FriendControler"; }
    void dispose() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<FriendControler>::endIfCurrent(this); }

    // Starts its listeners; a second call adds nothing.
    void onRegist();
    void onRemove();
    bool registered() const { return mSubs.size() != 0; }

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
    runtime::Subscriptions mSubs;
};

}  // namespace Module::friend_::control
