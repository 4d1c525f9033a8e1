/*
 * Ties the invitation feature together: messages and notifications come in, the model and
 * gift-pack cache are updated, and whichever pages exist are told. Message 107 goes into the
 * shared InviteModel before anyone is notified, since listeners read it from there. Pages are
 * reached through their holders, whose page may be null, so data arriving without one is just
 * kept. Subscriptions made at construction last until dispose.
 */
#include "features/welfare/Module/InviteSystem/Controller/InviteController.h"

#include "core/GameBase/Log/controller/SLOG.h"
#include "features/welfare/Module/InviteSystem/Model/InviteModel.h"
#include "features/welfare/Module/InviteSystem/View/LingQuView.h"
#include "features/welfare/Module/InviteSystem/View/NewInviteView.h"
#include "features/welfare/Module/InviteSystem/View/OtherInviteCell.h"
#include "features/welfare/Module/InviteSystem/message/InviteMessage.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WireValue.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "net/Socket/itemCmd/SCMD1298.h"
#include "net/Socket/loginCmd/SCMD107.h"
#include "net/Socket/welfareCmd/CCMD4205.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/GlobalEventConst.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::InviteSystem::Controller {

using ::common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;
using message::InviteMessage;

namespace {

// A social-network share is reported only from the channel adapter's own event.
void listenForSocialShares() {
    // Static, so it outlives one controller: a later instance that finds the same adapter returns
    // early and the share event is not registered twice. A different adapter is registered anew.
    static const void* listened = nullptr;
    try {
        auto& sdk = GameBase::platform::PlatformSDK::getInstance();
        if (!sdk.virtualSDK() || sdk.virtualSDK() == listened) return;
        listened = sdk.virtualSDK();
        sdk.addSDKEvent(::common::Events::GlobalEventConst::FACEBOOK_SHARE_SUCC, runtime::Listener([] {
                            // Looks up the current controller when the event fires instead of
                            // capturing one, because this listener can outlive the instance that
                            // registered it.
                            if (auto& current = ::common::Singleton<InviteController>::slot())
                                current->onFBShareHandle();
                        }));
    } catch (const runtime::Error& e) {
        // A runtime error ends here as a log line, so the constructor still completes and the rest
        // of the feature works without share reports.
        GameBase::Log::controller::SLOG::INFO(std::string("social shares not followed: ") + e.message());
    }
}

}  // namespace

InviteController::InviteController() : _newInvite(PopKey::INVITE_MAIN_VIEW), _inviteOther(PopKey::INVITE_OTHER) {
    addListener();
    listenForSocialShares();
}

InviteController::~InviteController() = default;

// The notification listeners capture this, so their subscriptions are kept in mSubs, which dispose
// empties.
void InviteController::addListener() {
    mSubs += on(this, &InviteController::SCMD107Handler);
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::INVITE_OTHER),
                                       runtime::Listener([this] { showInviteOther(); }));
    mSubs +=
        GameDispatcher::addNotify(PopKey::showEvent(PopKey::INVITE_MY), runtime::Listener([this] { showInviteMy(); }));
    mSubs +=
        GameDispatcher::addNotify(InviteMessage::showLingQuWin, runtime::Listener([this] { onShowLingQuHandle(); }));
}

void InviteController::SCMD107Handler(const std::shared_ptr<Socket::loginCmd::SCMD107>& message) {
    // Replaces the previous data whole, and must come before the notification and the red-dot
    // refresh so that both can see the new message.
    Model::InviteModel::GetInstance()->awardData = message;
    GameDispatcher::sendNotify(InviteMessage::inviteDataUpdate);
    Module::Welfare::module::WelfareManager::getInstance()->refreshHDTips();
    if (auto page = _newInvite.page()) page->stateChange();
}

void InviteController::showInviteMy(const runtime::Value&) { _newInvite.show(); }

void InviteController::showInviteOther(const runtime::Value&) { _inviteOther.show(); }

void InviteController::OnViewClosed() { _newInvite.onClosed(); }

void InviteController::OnOtherViewClosed() { _inviteOther.onClosed(); }

void InviteController::onShowLingQuHandle(const runtime::Value&) {
    // Created on the first request and reused by later ones until dispose releases it.
    if (!_lingquView) _lingquView = std::make_shared<View::LingQuView>();
    _lingquView->setIsPop(true);
}

void InviteController::setInDic(const std::shared_ptr<Socket::itemCmd::SCMD1298>& message) {
    if (!message) return;
    // A second answer for the same pack replaces the first. The entry is stored even when no page
    // exists, so libao can serve it later.
    _libaoList[Module::Welfare::module::wireValue(message->c_cfg)] = message;
    if (auto page = _newInvite.page()) page->updateList(message);
}

std::shared_ptr<Socket::itemCmd::SCMD1298> InviteController::libao(int32_t itemId) const {
    // Uses find because indexing the map would insert an empty entry for an unknown pack.
    auto it = _libaoList.find(itemId);
    return it == _libaoList.end() ? nullptr : it->second;
}

void InviteController::send4205(int32_t type) { send(std::make_shared<Socket::welfareCmd::CCMD4205>(type)); }

// A successful share goes out as message 4205 with type 3.
void InviteController::onFBShareHandle() { send4205(SHARE_SOCIAL); }

const std::shared_ptr<View::NewInviteView>& InviteController::newInvite() const { return _newInvite.page(); }

const std::shared_ptr<View::OtherInviteCell>& InviteController::inviteOther() const { return _inviteOther.page(); }

// Drops only the two pooled pages; the subscriptions, the reward pop-up and the cached packs stay.
void InviteController::disposeViewResource() {
    _newInvite.dispose();
    _inviteOther.dispose();
}

void InviteController::dispose() {
    // Subscriptions go first, so no notification can open a page again while the views are being
    // torn down; the base class is disposed last.
    mSubs.clear();
    _newInvite.dispose();
    _inviteOther.dispose();
    if (_lingquView) _lingquView->dispose();
    _lingquView.reset();
    MGController::dispose();
}

}  // namespace Module::InviteSystem::Controller
