/*
 * Turns notifications and the rename answer into windows and account changes. The constructor
 * subscribes to three show events and to message 114, and the subscriptions share one holder, so a
 * single clear silences them all. The settings page goes through a pooled holder, while the notice
 * and bug report windows are created on first use and kept until dispose. A rename runs in two
 * halves: the request goes out, and the local name changes only when the answer arrives.
 */
#include "features/settings/Module/setting/controller/SettingViewCtrl.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "features/settings/Module/setting/model/SettingManager.h"
#include "features/settings/Module/setting/view/BugReportView.h"
#include "features/settings/Module/setting/view/SettingMainView.h"
#include "login/GameBase/Login/view/EnterNoticePanel.h"
#include "mainscreen/GameBase/Main/controller/MainViewEventCenter.h"
#include "net/Socket/loginCmd/CCMD114.h"
#include "net/Socket/loginCmd/SCMD114.h"
#include "services/common/Events/EffectMessage.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::setting::controller {

using ::common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;

namespace {
// The floating word of a rename: centred, rising from y 500 to 350 while it fades out.
runtime::Value renamedWord() {
    return runtime::Value::object({{"txt", runtime::Value(Config::LanguageConfig::Get(SettingViewCtrl::TEXT_RENAMED))},
                                   {"bold", runtime::Value(true)},
                                   {"fontSize", runtime::Value(26)},
                                   {"delay", runtime::Value(0.7)},
                                   {"sy", runtime::Value(500)},
                                   {"ty", runtime::Value(350)},
                                   {"alpha", runtime::Value(0)},
                                   {"color", runtime::Value(SettingViewCtrl::RENAMED_COLOR)}});
}
}  // namespace

SettingViewCtrl::SettingViewCtrl() {
    // The result is not used; the call makes sure the manager has been fetched before the first
    // listener is registered.
    model::SettingManager::getInstance();
    addEventListeners();
}

SettingViewCtrl::~SettingViewCtrl() = default;

void SettingViewCtrl::addEventListeners() {
    // The lambdas hold a bare `this`, so these subscriptions must not outlive the controller;
    // mSubs keeps them and dispose clears it.
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::SYSSETTING),
                                       runtime::Listener([this] { showSettingView(); }));
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::ENTER_GAME_NOTICE),
                                       runtime::Listener([this] { showEnterNoticeView(); }));
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(PopKey::BUG_REPORT),
                                       runtime::Listener([this] { showBugReportView(); }));
    mSubs += on(this, &SettingViewCtrl::handle114);
}

void SettingViewCtrl::showSettingView(const runtime::Value&) { _view.show(); }

void SettingViewCtrl::OnViewClosed() { _view.onClosed(); }

void SettingViewCtrl::showEnterNoticeView(const runtime::Value&) {
    // Later requests reuse the same panel, and its style is set again before each Show.
    if (!_enterNoticeView) _enterNoticeView = std::make_shared<GameBase::Login::view::EnterNoticePanel>();
    _enterNoticeView->setStyle(NOTICE_STYLE);
    _enterNoticeView->Show();
}

void SettingViewCtrl::showBugReportView(const runtime::Value&) {
    if (!_bugView) _bugView = std::make_shared<view::BugReportView>();
    _bugView->setIsPop(true);
}

// Leaves AccountInfo untouched; handle114 stores the name the answer carries, not the one asked
// for here.
void SettingViewCtrl::ToChangeName(const std::string& name, int32_t isNoticeWorld) {
    auto message = std::make_shared<Socket::loginCmd::CCMD114>();
    message->a_nickName = name;
    message->b_isNoticeWorld = Socket::Int8(isNoticeWorld);
    send(message);
}

void SettingViewCtrl::handle114(const Socket::loginCmd::SCMD114& message) {
    // Stored before the update is sent, so a listener that reads the name during the notification
    // gets the new one. An answer without a name stores an empty string.
    Config::AccountInfo::nickName = message.a_newNickName.value_or("");
    GameDispatcher::sendNotify(GameBase::Main::controller::MainViewEventCenter::USER_DATA_UPDATE,
                               runtime::Value::null());
    GameDispatcher::sendNotify(::common::Events::EffectMessage::FlutterWordEffect, renamedWord());
}

// Covers the pooled page only; the two other windows are released in dispose, and endSingleton
// calls both.
void SettingViewCtrl::disposeViewResource() { _view.dispose(); }

void SettingViewCtrl::dispose() {
    // Cleared first, so that no show event can create a window again while they are being
    // released. Either window may never have been opened, hence the null tests.
    mSubs.clear();
    if (_bugView) _bugView->dispose();
    _bugView.reset();
    if (_enterNoticeView) _enterNoticeView->dispose();
    _enterNoticeView.reset();
    MGController::dispose();
}

}  // namespace Module::setting::controller
