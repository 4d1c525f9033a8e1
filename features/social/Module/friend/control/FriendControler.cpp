/*
 * Passes the server's friend messages on to FriendProxy, which stores the change and announces it
 * on the global bus; the player card's data skips the model and goes straight to the bus. One
 * subscription set holds the message handlers and the listener that opens the page, so they start
 * and stop together. Messages are handled here only between onRegist and onRemove.
 */
#include "features/social/Module/friend/control/FriendControler.h"

#include "features/social/Module/WireFields.h"
#include "features/social/Module/friend/FriendView.h"
#include "features/social/Module/friend/model/FriendProxy.h"
#include "features/social/Module/friend/request/FriendRequest.h"
#include "net/Socket/friendCmd/SCMD1800.h"
#include "net/Socket/friendCmd/SCMD1802.h"
#include "net/Socket/friendCmd/SCMD1803.h"
#include "net/Socket/friendCmd/SCMD1804.h"
#include "net/Socket/friendCmd/SCMD1806.h"
#include "net/Socket/friendCmd/SCMD1807.h"
#include "net/Socket/friendCmd/SCMD1808.h"
#include "net/Socket/friendCmd/SCMD1809.h"
#include "net/Socket/friendCmd/SCMDFriendInfo.h"
#include "net/Socket/friendCmd/SCMDFriendVo.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::friend_::control {

using Module::social::num;
using ::common::Events::GameDispatcher;
using model::FriendMessage;
using model::FriendProxy;

FriendControler::FriendControler() = default;
FriendControler::~FriendControler() = default;

// The listeners go first, so no message is handled while the base class tears down.
void FriendControler::dispose() {
    onRemove();
    MGController::dispose();
}

// Gives up the page only; the subscriptions stay, and messages keep updating the model without it.
void FriendControler::disposeViewResource() { _view.dispose(); }

void FriendControler::onShowHandle() {
    FriendView* page = _view.tryTake();
    // With no page to take, or a locked one, the list is not requested either.
    if (!page || page->isLock()) return;
    page->popView();
    // The list is asked for anew on each showing; the answer arrives later through
    // onGetFriendList.
    request::FriendRequest::instance()->requestFriendList();
}

void FriendControler::onRegist() {
    // The subscription set doubles as the registered flag. A second set would handle each message
    // twice, and onAddFriend would then append the same player twice.
    if (registered()) return;
    // No command id is passed here: the message type in the handler's signature ties it to its
    // message.
    mSubs += on(this, &FriendControler::onAddFriend);
    mSubs += on(this, &FriendControler::onDelBlack);
    mSubs += on(this, &FriendControler::onGetFriendList);
    mSubs += on(this, &FriendControler::onMoveBalckHandle);
    mSubs += on(this, &FriendControler::onSearchHandle);
    mSubs += on(this, &FriendControler::onUpdateJiaoHuHandle);
    mSubs += on(this, &FriendControler::onWatchInfo);
    mSubs += on(this, &FriendControler::onGaveTiLiHandle);
    mSubs += on(this, &FriendControler::onGetTiLiHandle);
    mSubs += on(this, &FriendControler::onFriendPowerStatusList);
    mSubs += GameDispatcher::addNotify(GameBase::WindowMgr::model::PopKey::showEvent(KEY),
                                       runtime::Listener(this, &FriendControler::onShowHandle));
}

// Emptying the set also makes registered() false, so onRegist can start the listeners again.
void FriendControler::onRemove() { mSubs.clear(); }

void FriendControler::onGetFriendList(const std::shared_ptr<Socket::friendCmd::SCMD1800>& msg) {
    FriendProxy::instance()->updateList(*msg);
}

// The message itself is the payload and FriendProxy keeps no copy, so whoever needs the card's
// data must be listening when it arrives.
void FriendControler::onWatchInfo(const std::shared_ptr<Socket::friendCmd::SCMDFriendInfo>& msg) {
    GameDispatcher::sendNotify(FriendMessage::watchFriendInfo, runtime::Value(msg));
}

// The relation only changes state and stays in the model's list.
void FriendControler::onMoveBalckHandle(const std::shared_ptr<Socket::friendCmd::SCMD1802>& msg) {
    FriendProxy::instance()->moveToBlack(num(msg->a_roleId));
}

// The removal does not look at the relation's state, so it drops a friend as well as a blacklisted
// player.
void FriendControler::onDelBlack(const std::shared_ptr<Socket::friendCmd::SCMD1803>& msg) {
    FriendProxy::instance()->delFriend(num(msg->a_roleId));
}

void FriendControler::onSearchHandle(const std::shared_ptr<Socket::friendCmd::SCMD1804>& msg) {
    FriendProxy::instance()->updateSearchList(msg->a_list);
}

// The message is itself a relation record and goes into the model's list as it is.
void FriendControler::onAddFriend(const std::shared_ptr<Socket::friendCmd::SCMDFriendVo>& msg) {
    FriendProxy::instance()->addFriend(msg);
}

void FriendControler::onUpdateJiaoHuHandle(const std::shared_ptr<Socket::friendCmd::SCMD1806>& msg) {
    FriendProxy::instance()->updateJiaoHu(*msg);
}

void FriendControler::onGaveTiLiHandle(const std::shared_ptr<Socket::friendCmd::SCMD1807>& msg) {
    FriendProxy::instance()->updataGaveTiLiState(num(msg->a_friendId));
}

void FriendControler::onGetTiLiHandle(const std::shared_ptr<Socket::friendCmd::SCMD1808>& msg) {
    FriendProxy::instance()->updateGetTiliState(num(msg->a_friendId));
}

void FriendControler::onFriendPowerStatusList(const std::shared_ptr<Socket::friendCmd::SCMD1809>& msg) {
    FriendProxy::instance()->updatePowerStatusList(*msg);
}

}  // namespace Module::friend_::control
