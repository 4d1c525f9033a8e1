/*
 * Shows the server the player will enter and starts the login on it. The choice lives in
 * AccountInfo::serverId, not in the panel: the two bus notices make onUpdateSelectServer read it
 * again, and the fallback to the newest server is written back there. enter looks up that same id,
 * so the label and the connection agree. Notices are heard from onInitView until destory.
 */
#include "login/GameBase/Login/view/LoginPanel.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/Log.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/model/LoginProxy.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/Module/sysTips/tips/SysNotic1.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace GameBase::Login::view {

namespace {

using common::Events::GameDispatcher;
using GameBase::Log::controller::Log;

// A text id whose lookup throws gives an empty string, so a missing text leaves a blank caption
// and does not stop the panel.
std::string panelText(int32_t id) {
    try {
        return Config::LanguageConfig::Get(id);
    } catch (const std::exception&) {
        return "";
    }
}

}  // namespace

// "maintaining" gives 1110, for example, while "Maintaining" or an unknown status gives 0 and lets
// the player through.
int32_t LoginPanel::blockingNotice(const std::string& status) {
    if (status == "maintaining") return 1110;
    if (status == "down") return 1111;
    if (status == "new") return 1112;
    return 0;
}

LoginPanel::~LoginPanel() = default;

void LoginPanel::addToStage(engine::display::DisplayObjectContainer* parent) {
    if (parent) parent->addChild(std::static_pointer_cast<engine::display::DisplayObject>(shared_from_this()));
    setUiRPath(LAYOUT);
}

void LoginPanel::onInitView() {
    createView();
    addEvent();
    layout();
    onUpdateSelectServer();
}

void LoginPanel::createView() {
    if (auto* name = b("_N_btn_playername")) name->setText(panelText(1397));
    hide("_N_btn_playername", "_N_icon_logo");
    if (auto* name = t(NAME_LABEL)) name->setFontName("Verdana");
    setText("_N_label_djxftext", panelText(1398));
}

void LoginPanel::addEvent() {
    TouchFunction handle([this](engine::events::TouchEvent* e) { onTouchHandle(e); });
    bindTouchEvent(SELECT_BUTTON, handle, LOGIN_BUTTON, handle);
    // Emptied first, so that building the view again does not leave two listeners for each notice.
    mBus.clear();
    mBus += GameDispatcher::addNotify("selectServerId", runtime::Listener([this](runtime::Event*) {
                                          onUpdateSelectServer();
                                      }));
    mBus += GameDispatcher::addNotify("Event_Server_List_Change", runtime::Listener([this](runtime::Event*) {
                                          onUpdateSelectServer();
                                      }));
}

void LoginPanel::delEvent() { mBus.clear(); }

// Moves relative to the present y: from 0 the panel goes to 80, and a second call would take it to
// 160. It therefore belongs to the build and is no general refresh.
void LoginPanel::layout() { setY(y() + 80); }

runtime::Value LoginPanel::chosenServer() const {
    auto proxy = model::LoginProxy::instance();
    runtime::Value entry = proxy->getServer(Config::AccountInfo::serverId);
    // A remembered id that the list does not know, such as that of a server since removed, falls
    // back to the newest server.
    if (entry.isNull() || entry.isUndefined()) entry = proxy->newestServerVo();
    return entry;
}

void LoginPanel::onUpdateSelectServer() {
    runtime::Value entry = chosenServer();
    if (entry.isNull() || entry.isUndefined()) {
        // No list yet: the panel waits for "Event_Server_List_Change".
        setText(NAME_LABEL, panelText(1113));
        setText(STATE_LABEL, "");
        return;
    }
    setText(NAME_LABEL, panelText(1113) + entry.get("name").toString());
    setText(STATE_LABEL, model::LoginProxy::instance()->getState(entry.get("online_state").toInt()));
    // Stores the id of the entry on show. After a fallback from id 7 to server 12, enter would
    // otherwise still look up 7 and find nothing.
    Config::AccountInfo::serverId = entry.get("id").toInt();
}

void LoginPanel::onTouchHandle(engine::events::TouchEvent* event) {
    if (!event) return;
    auto* target = dynamic_cast<engine::display::DisplayObject*>(event->currentTarget());
    auto* touch = event->getTouch(target);
    // Acts on the release only; the other phases of the same touch pass without effect.
    if (!touch || touch->phase() != engine::events::TouchPhase::ENDED || !target) return;
    if (target->name() == SELECT_BUTTON) {
        GameDispatcher::sendNotify("selectServer");
    } else if (target->name() == LOGIN_BUTTON) {
        enter();
    }
}

// Uses getServer without the fallback of chosenServer, since onUpdateSelectServer has already put
// a valid id in the record. Without an entry it shows an alert and stops, and a blocking status
// shows the server's own op_message; in both cases ip, port and the panel stay unchanged.
void LoginPanel::enter() {
    runtime::Value entry = model::LoginProxy::instance()->getServer(Config::AccountInfo::serverId);
    if (entry.isNull() || entry.isUndefined()) {
        common::uiComponents::Alert::show(panelText(1109), common::uiComponents::Alert::OK, nullptr, false, 370, 200);
        return;
    }
    if (int32_t title = blockingNotice(entry.get("status").toString())) {
        Module::sysTips::tips::SysNotic1::getInstance()->showNotic(panelText(title),
                                                                   entry.get("op_message").toString());
        return;
    }
    // The address must be set before login() is called, because login() is given no server.
    Config::ConfigManager::ip = entry.get("ip").toString();
    Config::ConfigManager::port = entry.get("port").toInt();
    Config::AccountInfo::readSDCard();
    auto& sdk = GameBase::platform::PlatformSDK::getInstance();
    // Both branches tell the SDK about the server; they differ only in the log line, which records
    // whether a user name was already known.
    if (!Config::AccountInfo::userName.empty()) {
        Log::Add("LoginPanel->login->cookie", Log::INFO);
        sdk.spicialCall("setServerId");
    } else {
        sdk.spicialCall("setServerId");
        Log::Add("LoginPanel->login->isPlatform", Log::INFO);
    }
    controller::LoginController::GetInstance().login();
    // Only hidden, not destroyed, so LoginScreen::showLoginPanel can bring the same panel back.
    hide();
}

void LoginPanel::removeFromStage() {
    // A panel that was never added, or is already off, returns here, so repeated calls are
    // harmless.
    if (!parent()) return;
    removeFromParent();
    destory();
}

void LoginPanel::destory() {
    dispose();
    delEvent();
    if (_skin) {
        _skin->removeFromParent(true);
        _skin.reset();
    }
    // Forgets the layout path along with the skin, so that the next addToStage sets it anew and
    // builds a new view.
    _uiRPath.reset();
}

}  // namespace GameBase::Login::view
