/*
 * Takes a player from the channel's login result to the main screen and watches the connection
 * afterwards. The channel event fills AccountInfo and shows the login view; login() subscribes and
 * opens the socket, CCMD100 goes out on connect, and the replies lead through role creation or
 * device info to SCMD101 and gotoMainView(). LoginProgress, _ReconnectCounter and
 * CustomSocket::inStrictOrder tell a first login from a re-login, and a drop that is redialled
 * from one that is not; clearLoginRuntime() resets all three. The server list is also cached on
 * disk, for the placeholder shown when no login view is set.
 */
#include "login/GameBase/Login/controller/LoginController.h"

#include <algorithm>
#include <memory>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/Config/ServerList.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/GameBase/SoundMgr/SoundMgr.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/gamehead/NativeStageCtrl.h"
#include "core/GameLoader.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "display/textures/TextureAtlas.h"
#include "login/GameBase/Login/controller/LoginAlertAsks.h"
#include "login/GameBase/Login/controller/LoginBattleAsks.h"
#include "login/GameBase/Login/controller/LoginHeroAsks.h"
#include "login/GameBase/Login/controller/LoginMainScreenAsks.h"
#include "login/GameBase/Login/controller/LoginPurchaseAsks.h"
#include "login/GameBase/Login/model/LoginProxy.h"
#include "login/GameBase/Login/request/LoginRequest.h"
#include "login/GameBase/Login/request/WebRequest.h"
#include "login/GameBase/Login/view/ILoginView.h"
#include "login/GameBase/Login/view/LoginView.h"
#include "login/GameBase/platform/PlatformEventDefine.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/loginCmd/CCMD100.h"
#include "net/Socket/loginCmd/CCMD101.h"
#include "net/Socket/loginCmd/SCMD100.h"
#include "net/Socket/loginCmd/SCMD101.h"
#include "net/Socket/loginCmd/SCMD102.h"
#include "net/Socket/loginCmd/SCMD103.h"
#include "net/Socket/loginCmd/SCMD105.h"
#include "net/Socket/loginCmd/SCMD112.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/welfareCmd/SCMD4204.h"
#include "net/Socket/yinglingCmd/SCMD1544.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Events/EffectMessage.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ModuleCmuEvents.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/File/FileUtil.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Loading.h"
#include "ui/common/uiComponents/manager/TextureManager.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace GameBase::Login::controller {

namespace {
constexpr const char* kFont = "QV_Font";

using common::File::FileUtil;
using common::Seams::Seam;
using GameBase::Log::controller::Log;
using common::Events::GameDispatcher;
using Config::LanguageConfig;
using Events = GameBase::platform::PlatformEventDefine;

constexpr const char* WARN_TIP = "WarnTip";
constexpr const char* LOGINED_IN = "evt_logined_in";
constexpr const char* ROLE_UPGRADE = "Event_Role_Upgrade";
constexpr const char* USER_DATA_UPDATE = "userDataUpdate";

// Members of the channel's login result: text as text (absent: empty), numbers as integers.
std::string text(const runtime::Value& value) {
    // A string is returned as it is, without going through toString(); other present values are
    // converted.
    if (auto* s = value.getString()) return *s;
    return value.isNullish() ? std::string() : value.toString();
}
int32_t number(const runtime::Value& value) { return value.isNullish() ? 0 : value.toInt(); }

// A sized integer of a server message; absent counts as 0.
template <class T>
int32_t iv(const runtime::Nullable<T>& field) {
    return field.isNull() ? 0 : field->value;
}

constexpr const char* kListMember = "serverList";

// Open objects, arrays and scalars only: what a JSON answer can hold.
bool plainData(const runtime::Value& value) {
    // Walks the value recursively and stops at the first member that fails. Empty arrays and maps
    // pass, and scalars pass through the last line; an object that is neither array nor map makes
    // the whole value fail.
    if (auto items = value.getArray()) {
        for (const auto& item : *items)
            if (!plainData(item)) return false;
        return true;
    }
    if (auto members = value.getMap()) {
        for (const auto& [name, member] : *members)
            if (!plainData(member)) return false;
        return true;
    }
    return !value.isObject();
}

}  // namespace

// LoginProgress is static and outlives the instance, so it is set back by hand; otherwise the next
// controller would start with the old stage and could take its first SCMD100 for a re-login.
void LoginController::endSingleton() {
    if (mView) mView->removeFromParent(true);
    LoginProgress = 0;
    request::LoginRequest::reset();
}

// These subscriptions are kept apart from mLoginSubs, so delListener() leaves them in place and
// the channel can report a new login after a logout. The root dispatcher must exist by now, or the
// login success is not listened for.
LoginController::LoginController() {
    // The channel reports its login on the root's dispatcher, its failures on the bus.
    if (auto root = ::GameLoader::GlobalEventDispatcher)
        mChannelSubs += root->addEventListener(Events::platFormLoginSuccess, runtime::Listener(this, &LoginController::onPlatFormHandle));
    mChannelSubs += GameDispatcher::addNotify(Events::platFormNetWorkError, runtime::Listener(this, &LoginController::onPlatFormHandle));
    mChannelSubs += GameDispatcher::addNotify(Events::platFormProgramError, runtime::Listener(this, &LoginController::onPlatFormHandle));
}

void LoginController::setLoginView(std::shared_ptr<view::ILoginView> loginView) { _loginView = std::move(loginView); }

// Without a view nothing happens, and the view's static resources are left alone too. With one,
// they are disposed of before this reference is dropped.
void LoginController::disposeViewResource() {
    if (!_loginView) return;
    view::LoginView::disposeStatic();
    _loginView.reset();
}

void LoginController::onPlatFormHandle(runtime::Event* e) {
    if (!e) return;
    const std::string& type = e->type();
    if (type == Events::platFormLoginSuccess) {
        auto* event = dynamic_cast<common::Events::ParamEvent*>(e);
        // An event of another type yields a null value: the account fields below then stay
        // untouched, but the login view is still shown.
        _platFormObj = event ? event->param.get("data") : runtime::Value();
        // Runs before the channel's fields are copied, so for those fields the channel has the
        // last word. A member missing from the result is not skipped: it sets its field to empty
        // or 0.
        Config::AccountInfo::readSDCard();
        if (_platFormObj.isMap() || _platFormObj.isObject()) {
            Config::AccountInfo::userName = text(_platFormObj.get("userName"));
            Config::AccountInfo::timestamp = number(_platFormObj.get("timestamp"));
            Config::AccountInfo::signStr = text(_platFormObj.get("signStr"));
            Config::AccountInfo::suid = text(_platFormObj.get("suid"));
            Config::AccountInfo::bindphone = number(_platFormObj.get("bindphone"));
            Config::AccountInfo::mac = text(_platFormObj.get("mac"));
        }
        Log::Add("平台登录成功！", Log::DEBUG);
        Log::writeLog(LanguageConfig::Get(1125) + Config::AccountInfo::userName + ",timestamp:" +
                      std::to_string(Config::AccountInfo::timestamp) + ",suid:" + Config::AccountInfo::suid);
        showLoginView();
    } else if (type == Events::platFormNetWorkError) {
        Log::Add("平台登录网络出错！", Log::DEBUG);
    } else if (type == Events::platFormProgramError) {
        Log::Add("平台登录程序出错！", Log::DEBUG);
    } else {
        runtime::trace("platform no handle message !");
    }
}

// The record and the server list request go out even when no view is set; only the panel depends
// on it.
void LoginController::showLoginView() {
    request::WebRequest::instance().sendRecord(2);
    request::WebRequest::instance().requestNotic(request::WebRequest::SERVER_LIST);
    if (!_loginView) return;
    _loginView->showLoginPanel();
    _loginView->openLogin();
}

// Starts a connection and returns at once; the login message itself is sent by
// socketConnectHandler(). Does nothing while the main socket is connected. ConfigManager's ip and
// port and AccountInfo's server id must be set before the call.
void LoginController::login() {
    auto& socket = Socket::CustomSocket::getInstance();
    if (socket.mainSocket().connected()) return;
    // The login message carries the server id in 16 bits: a wider id would log into another server.
    if (Config::AccountInfo::serverId < INT16_MIN || Config::AccountInfo::serverId > INT16_MAX) {
        Log::Add("server id out of range: " + std::to_string(Config::AccountInfo::serverId), Log::ERROR);
        // For example, 32767 passes and 32768 ends here. The panel comes back so that the player
        // is not left without a way to choose again.
        if (_loginView) _loginView->showLoginPanel();
        return;
    }
    // Subscribed before the socket starts, so that no connect or error event is missed.
    addListener();
    std::string ip = Config::ConfigManager::ip.value_or("");
    socket.start(ip, Config::ConfigManager::port);
    // While this is false, onReconnect() dials the server again after a drop; when it is true, the
    // player is logged out instead.
    Socket::CustomSocket::inStrictOrder = false;
    Log::Add("ip ----->:" + ip + "\nport ----->" + std::to_string(Config::ConfigManager::port), Log::DEBUG);
}

void LoginController::logout() {
    clearLoginRuntime();
    if (_loginView) _loginView->setIsPop(true);
}

// Puts the connection state back to where login() can start from. With the counter at 0, the next
// connect sends a new CCMD100 instead of repeating the old one.
void LoginController::clearLoginRuntime() {
    _ReconnectCounter = 0;
    LoginProgress = 0;
    Socket::CustomSocket::inStrictOrder = true;
    // The listeners go before the socket is closed, so a close made here does not reach
    // socketCloseHandler() and raise the disconnection alert.
    delListener();
    Socket::CustomSocket::getInstance().close();
    common::uiComponents::Loading::Hide();
}

// Everything added here lands in mLoginSubs and lives until delListener(). A handler for a further
// login message belongs in this list, so that logging out drops it with the others.
void LoginController::addListener() {
    auto& socket = Socket::CustomSocket::getInstance();
    mLoginSubs += socket.addEventListener("connect", runtime::Listener([this] { socketConnectHandler(); }));
    mLoginSubs += socket.addEventListener("socket_error", runtime::Listener([this] { socketCloseHandler(); }));
    mLoginSubs += socket.addEventListener(Socket::CustomSocket::DATA_HUNGRY, runtime::Listener([this] { dataHungryHandler(); }));
    mLoginSubs += socket.on<Socket::yinglingCmd::SCMD1544>([this] { onLoginFinished(); });
    mLoginSubs += socket.on(this, &LoginController::onHandler100);
    mLoginSubs += socket.on(this, &LoginController::onHandler101);
    mLoginSubs += socket.on(this, &LoginController::onHandle102);
    mLoginSubs += socket.on(this, &LoginController::onHandle103);
    mLoginSubs += socket.on(this, &LoginController::onHandler105);
    mLoginSubs += socket.on(this, &LoginController::onHandler9002);
    mLoginSubs += socket.on(this, &LoginController::onPayCodeHandle);
    // 112 (channel id and a result) is received and left alone.
    mLoginSubs += socket.on<Socket::loginCmd::SCMD112>([] {});
}

void LoginController::delListener() {
    mLoginSubs.clear();
    // The probe's subscription is held outside mLoginSubs and has to be cancelled separately.
    mProbeSub.cancel();
}

// ---- the exchange

void LoginController::socketConnectHandler() {
    // This code sets the counter to 0 or 1 only, so it works as a flag: 0 means that no login
    // message has gone out since the last clearLoginRuntime(). The first connect sets it to 1, and
    // later connects repeat the earlier login message through this branch.
    if (_ReconnectCounter > 0) {
        common::uiComponents::Loading::Hide();
        Log::Add("重连成功，开始登录...", Log::DEBUG);
        auto& request = request::LoginRequest::instance();
        request.SetRecconTime(_ReconnectCounter);
        // The reset comes before the resend, so that the repeated login message starts on a socket
        // without data left from the dropped connection.
        Socket::CustomSocket::getInstance().mainSocket().resetData();
        request.ReSend100();
        return;
    }
    common::uiComponents::Loading::Hide();
    Socket::CustomSocket::getInstance().clearHungerList();
    _ReconnectCounter = 1;
    Log::Add("Socket连接成功", Log::DEBUG);
    Log::Add("开始登录...", Log::DEBUG);
    auto message = std::make_shared<Socket::loginCmd::CCMD100>();
    message->a_Account = Config::AccountInfo::userName;
    // The narrowing to 16 bits relies on the range check in login().
    message->b_serverId = Socket::Int16(Config::AccountInfo::serverId);
    message->c_timeStamp = Config::AccountInfo::timestamp;
    // An empty signature leaves the field unset instead of sending an empty text.
    if (!Config::AccountInfo::signStr.empty()) message->d_SinKey = Config::AccountInfo::signStr;
    message->f_uid = Config::AccountInfo::suid;
    message->g_platformId = Socket::Int16(platform::PlatformSDK::PLATFORM_NAME);
    message->h_mac = Config::AccountInfo::mac;
    request::LoginRequest::instance().send100(message);
    Log::Add("socket link --->>>" + std::to_string(Config::AccountInfo::timestamp) + "," + Config::AccountInfo::suid +
                 "," + std::to_string(Config::AccountInfo::serverId),
             Log::DEBUG);
}

void LoginController::onHandler100(const std::shared_ptr<Socket::loginCmd::SCMD100>& m) {
    // The password is wiped on every SCMD100, before the state is read, so refusals and bans clear
    // it as well.
    forgetPassword();
    bool playing = common::uiComponents::Loading::isPlaying();
    Log::Add(std::string("Loading.isPlaying->") + (playing ? "true" : "false"), Log::INFO);
    if (playing) {
        Log::Add("Loading.Hide", Log::INFO);
        common::uiComponents::Loading::Hide();
    }
    Socket::CustomSocket::getInstance().clearReconnectTime();
    int32_t state = iv(m->a_state);
    // The counter alone cannot tell a re-login, as it is already 1 when the first reply arrives;
    // the main screen stage decides. A drop before SCMD101 therefore takes the full login path
    // below again.
    if (_ReconnectCounter > 0 && LoginProgress == LOGIN_STAT_MAIN_UI) {
        // A re-login after a drop on the main screen: only an accepted one asks for the data again.
        if (state == 0) {
            Log::Add("登录成功" + std::to_string(iv(m->b_userId)), Log::DEBUG);
            ++mReLogins;
            request::LoginRequest::instance().reconnectRequest();
        } else if (state == 2) {
            banned();
        } else {
            Log::Add("登录指令错误：SCMD100:" + std::to_string(state), Log::DEBUG);
            refused();
        }
        return;
    }
    LoginProgress = LOGIN_STAT_LOGIN_UI;
    std::string suid = m->c_suid.value_or("");
    Log::writeLog("server scmd100 ->" + suid + ",state :" + std::to_string(state));
    // Stored before the state is examined, so it replaces the channel's id on a refusal too; a
    // reply without one leaves it empty.
    Config::AccountInfo::suid = suid;
    switch (state) {
    case 0:
        Log::Add("登录成功，发送硬件信息：" + std::to_string(iv(m->b_userId)), Log::DEBUG);
        Config::AccountInfo::id = iv(m->b_userId);
        Config::AccountInfo::save();
        // Answering with the device info is the last step sent from here; the login goes on when
        // SCMD101 arrives in onHandler101().
        sendDeviceInfo(true);
        break;
    case 1:
        Log::Add("账号不存在", Log::DEBUG);
        // No account yet: the login pauses until the role has been created, whose result comes
        // back as SCMD102 in onHandle102().
        if (_loginView) _loginView->onCreateRole();
        request::WebRequest::instance().sendRecord(3);
        break;
    case 2:
        banned();
        break;
    default:
        Log::Add("登录指令错误：SCMD100:" + std::to_string(state), Log::DEBUG);
        refused();
        break;
    }
}

// Used for both first logins and re-logins. logout() follows setIsPop(false) and sets it to true
// again, so the view ends up popped.
void LoginController::banned() {
    Log::Add("账号被封禁！如有疑问请与客服联系！", Log::DEBUG);
    common::uiComponents::manager::TipsManager::show(WARN_TIP, runtime::Value(LanguageConfig::Get(1130)), true);
    if (_loginView) _loginView->setIsPop(false);
    logout();
}

// A refusal the player can do nothing about here: close the connection so the
// enter button can connect afresh, and bring the panel back.
void LoginController::refused() {
    // Has to be read before clearLoginRuntime(), which sets LoginProgress to 0 and would hide that
    // the main screen was open.
    bool onMainScreen = LoginProgress == LOGIN_STAT_MAIN_UI;
    if (onMainScreen) {
        logout();
        return;
    }
    clearLoginRuntime();
    if (_loginView) _loginView->showLoginPanel();
}

// Without device info nothing is sent and no error is raised. The flag changes only the logging,
// not the message.
void LoginController::sendDeviceInfo(bool withLogs) {
    auto info = StageManager::StageProxy::getCCMD101Info();
    if (!info) return;
    if (withLogs) Log::Add("获取硬件信息系统名称：" + info->a_mobileSys.value_or(""), Log::DEBUG);
    request::LoginRequest::instance().send101(info);
    if (withLogs) Log::Add("硬件信息发送成功：" + std::to_string(Config::AccountInfo::id), Log::DEBUG);
}

// State 0 means the role was created: the new id is saved and the login joins the path of an
// existing account by sending the device info. Any other state only shows a floating text; the
// connection and the listeners stay, so another attempt can be answered.
void LoginController::onHandle102(const std::shared_ptr<Socket::loginCmd::SCMD102>& m) {
    if (iv(m->a_state) == 0) {
        Config::AccountInfo::id = iv(m->b_accountId);
        Config::AccountInfo::save();
        sendDeviceInfo(false);
        return;
    }
    GameDispatcher::sendNotify(common::Events::EffectMessage::FlutterWordEffect,
                               runtime::Value::object({{"txt", LanguageConfig::Get(1131)},
                                                       {"delay", 2},
                                                       {"fontSize", 24},
                                                       {"color", 65280}}));
}

void LoginController::onHandler101(const std::shared_ptr<Socket::loginCmd::SCMD101>& m) {
    // From here on, a dropped connection counts as a drop on the main screen, which onHandler100()
    // and refused() treat differently from one during login.
    LoginProgress = LOGIN_STAT_MAIN_UI;
    Config::AccountInfo::nickName = m->a_userName.value_or("");
    Config::AccountInfo::sex = iv(m->b_sex);
    Config::AccountInfo::level = iv(m->c_level);
    Config::AccountInfo::currExp = m->d_currExp;
    Config::AccountInfo::totalExp = m->e_totalExp;
    Config::AccountInfo::headIcon = iv(m->f_headIcon);
    Config::AccountInfo::creat_cfg = iv(m->g_creatCfg);
    if (_loginView) _loginView->setIsPop(false);
    platform::PlatformSDK::getInstance().spicialCall("setRoleInfo");
    request::WebRequest::instance().sendRecord(4);
    // Both conditions are needed: a battle flag of 1 has no effect unless isFirstLogin is set.
    // Returning after switchScene() keeps the main screen from opening over the battle.
    if (isFirstLogin && iv(m->h_isBattle) == 1) {
        if (Seam<LoginBattleAsks>::provided()) {
            Seam<LoginBattleAsks>::ask().switchScene(OPENING_BATTLE_SCENE);
            return;
        }
        Log::Add("no opening battle: entering the main screen", Log::WARN);
    }
    gotoMainView();
}

// The login event goes out before the main screen is asked to open, and the music starts last.
void LoginController::gotoMainView() {
    GameDispatcher::sendNotify(LOGINED_IN);
    Seam<LoginMainScreenAsks>::ask().openMainView();
    SoundMgr::SoundMgr::getInstance().playBgMusic(2);
}

void LoginController::onHandle103(const std::shared_ptr<Socket::loginCmd::SCMD103>& m) {
    int32_t oldLevel = Config::AccountInfo::level;
    int32_t level = iv(m->a_level);
    // The event is sent for a rise only, while the lineup check further down runs for any change.
    // Going from 10 to 11 triggers both, from 11 to 10 just the check, and an unchanged level
    // neither. The old level must be read before AccountInfo is overwritten.
    if (oldLevel < level)
        GameDispatcher::sendNotify(ROLE_UPGRADE, runtime::Value::object({{"oldLevel", oldLevel}, {"newLevel", level}}));
    Config::AccountInfo::currExp = m->b_currExp;
    Config::AccountInfo::level = level;
    Config::AccountInfo::totalExp = m->c_totalExp;
    if (level != oldLevel) Seam<LoginHeroAsks>::ask().lineupUnlockCheck(level);
    // Sent last, so that listeners reading AccountInfo find the new level and experience.
    GameDispatcher::sendNotify(USER_DATA_UPDATE);
}

void LoginController::onHandler105(const std::shared_ptr<Socket::loginCmd::SCMD105>& m) {
    // Converted to double before multiplying, so the product is not formed as an integer:
    // 1700000000 becomes 1700000000000, which is beyond 32 bits.
    TimeMgr::TimeMgr::getInstance()->setServerTime(static_cast<double>(m->a_time) * 1000.0);
}

// Checks a pay code against the pending purchase and drops it, with a warning in the log, before
// the SDK is involved if they do not match.
void LoginController::onPayCodeHandle(const std::shared_ptr<Socket::welfareCmd::SCMD4204>& m) {
    // Only a purchase the player started, for the amount asked, may open the payment.
    runtime::Value goods = Seam<LoginPurchaseAsks>::ask().pendingPurchase();
    std::string code = m->a_payCode.value_or("");
    if (!goods.isMap() && !goods.isObject()) {
        Log::Add("pay code without a purchase under way: ignored", Log::WARN);
        return;
    }
    // With goods asking for 30, a code for 30 goes on and a code for 60 is dropped. Goods without
    // a money member count as 0.
    if (number(goods.get("money")) != m->b_money) {
        Log::Add("pay code for " + std::to_string(m->b_money) + " while " + std::to_string(number(goods.get("money"))) +
                     " was asked: ignored",
                 Log::WARN);
        return;
    }
    std::string line = "server response pay code : " + code + ",money : " + std::to_string(m->b_money) +
                       "desc : " + text(goods.get("desc")) + "serverId : " + std::to_string(Config::AccountInfo::serverId);
    Log::writeLog(line);
    Log::Add(line, Log::INFO);
    Seam<LoginPurchaseAsks>::ask().purchaseHandedOver();
    // The extra data is positional: the pay code comes first and the goods second.
    platform::PlatformSDK::getInstance().pay(std::to_string(Config::AccountInfo::serverId), m->b_money,
                                             runtime::Array{runtime::Value(code), goods});
}

// Runs when SCMD1544 arrives; its content is not looked at.
void LoginController::onLoginFinished() { _isFirstLoginFinished = true; }

// ---- the connection watch

void LoginController::dataHungryHandler() {
    // A loading display already on screen means that a wait is under way, so repeated hunger
    // events do not send more probes.
    if (common::uiComponents::Loading::isPlaying()) return;
    mProbeSub.cancel();
    // The reply handler is in place before the check message is sent, so a quick answer is not
    // lost. Cancelling the previous one first keeps a single handler for message 106.
    mProbeSub = Socket::CustomSocket::getInstance().on(106, [this] { clearHungryHandler(); });
    Socket::CustomSocket::getInstance().setCheckMessage();
    common::uiComponents::Loading::Show();
}

// Ends the probe after one answer: a later message 106 does nothing until dataHungryHandler()
// subscribes again.
void LoginController::clearHungryHandler() {
    mProbeSub.cancel();
    common::uiComponents::Loading::Hide();
}

void LoginController::socketCloseHandler() {
    Log::Add("服务器断开连接", Log::DEBUG);
    common::uiComponents::Loading::Hide();
    // Set while an alert is open, so several errors in a row produce one alert; onReconnect()
    // clears it. The loading display is hidden before this check, so it goes away even for the
    // repeated errors.
    if (_isClosePop) return;
    int32_t message = 1126, button = 1127;
    if (_IsLoginedOtherPlace) {
        // The flag is used up by this alert, so the next ordinary disconnection shows the usual
        // text and button again.
        _IsLoginedOtherPlace = false;
        message = 1128;
        button = 1129;
    }
    _isClosePop = true;
    if (Seam<LoginAlertAsks>::provided()) {
        Seam<LoginAlertAsks>::ask().showDisconnectAlert(LanguageConfig::Get(message), LanguageConfig::Get(button),
                                                        [this] { onReconnect(); });
        return;
    }
    mDisconnectAlert = common::uiComponents::Alert::show(
        LanguageConfig::Get(message), common::uiComponents::Alert::OK,
        [this](common::uiComponents::CloseEvent*) { onReconnect(); }, true, 390, 200,
        runtime::Value::object({{common::uiComponents::Alert::OK_LABEL_KEY, LanguageConfig::Get(button)}}));
}

// Reached from the alert's OK button. The flag is cleared first in both cases, so a failed attempt
// can raise the alert again.
void LoginController::onReconnect() {
    Log::Add("正在重连...", Log::DEBUG);
    _isClosePop = false;
    // True after onHandler9002() has reported a login elsewhere; redialling then would push the
    // other session out, so a logout is announced instead.
    if (Socket::CustomSocket::inStrictOrder) {
        GameDispatcher::sendNotify(common::Events::ModuleCmuEvents::LOGOUT_COUNT);
        return;
    }
    // The listeners from login() are still in place, so the connect event leads to the resend
    // branch of socketConnectHandler().
    Socket::CustomSocket::getInstance().start(Config::ConfigManager::ip.value_or(""), Config::ConfigManager::port);
}

void LoginController::onHandler9002(const std::shared_ptr<Socket::sysCmd::SCMD9002>& m) {
    switch (iv(m->a_ErrCode)) {
    case Socket::sysCmd::SCMD9002::ERROR_LOGIN_FAIL:
        Log::Add("SCMD9002->ERROR_LOGIN_FAIL", Log::INFO);
        // The channel is logged out and in again to get a new login result, which comes back
        // through onPlatFormHandle() as a success event.
        platform::PlatformSDK::getInstance().logout();
        platform::PlatformSDK::getInstance().login();
        break;
    case Socket::sysCmd::SCMD9002::ERROR_LOGIN_OTHERPLACE:
        // Two settings for the disconnection that follows: the first chooses the alert's text in
        // socketCloseHandler(), the second makes its OK button log out instead of reconnecting.
        _IsLoginedOtherPlace = true;
        Socket::CustomSocket::inStrictOrder = true;
        break;
    default:
        break;
    }
}

void LoginController::go() {
    ++mGoCount;
    GameBase::Log::controller::Log::Add("LoginController.go", GameBase::Log::controller::Log::DEBUG);
    if (_loginView) {
        _loginView->setIsPop(true);
        return;
    }
    showPlaceholder();
}

void LoginController::showPlaceholder() {
    // Built once and kept in mView; later calls skip this block but still refresh the server list.
    // Without a UI layer nothing is built, and the next call tries again.
    if (!mView && LayerMgr::LayerMgr::UILayer) {
        mView = std::make_shared<engine::display::Sprite>();
        double width = StageManager::StageProxy::UI_WIDTH;
        auto atlas = common::uiComponents::manager::TextureManager::uiAtls();
        double y = StageManager::StageProxy::UI_HEIGHT / 2.0 - 60;
        if (atlas) {
            std::vector<std::string> names;
            atlas->getNames("", names);
            // Centres the row at 64 units per image: three images on a width of 960 take 192, so
            // the first one starts at 384.
            double x = (width - 64.0 * static_cast<double>(names.size())) / 2;
            for (const auto& name : names) {
                auto image = std::make_shared<engine::display::Image>(atlas->getTexture(name));
                image->setX(x);
                image->setY(y);
                mView->addChild(image);
                x += 64;
            }
        }
        auto line = std::make_shared<engine::text::TextField>(static_cast<int32_t>(width), 40, WAITING_TEXT, kFont, 24,
                                                              0xF0D9A0);
        line->setY(y + 80);
        mView->addChild(line);
        LayerMgr::LayerMgr::UILayer->addChild(mView);
    }
    if (StageManager::StageProxy::engine()) gamehead::NativeStageCtrl::getInstance().clearNativeStage();
    // As the login view does once loaded: the last known servers at once, then a fresh list.
    getServerList();
    model::LoginProxy::instance()->setServerListConfig(Config::ServerList::list);
    request::WebRequest::instance().requestNotic(request::WebRequest::SERVER_LIST);
}

// Used for both reading and writing. The two parts are joined without a separator, so one has to
// come from the folder or the file name.
std::string LoginController::serverListPath() { return Config::ConfigManager::EXTERNAL_SD_CARD + SERVER_LIST_FILE; }

// Loads the cached list if there is one. The shared list is assigned as the last step, so a file
// that fails a check leaves the earlier list as it was and costs just a log line.
void LoginController::getServerList() {
    std::string path = serverListPath();
    if (!FileUtil::exist(path)) return;
    try {
        runtime::File file(path);
        auto bytes = FileUtil::readToByteArray(&file);
        // The limit is applied to the packed size here and again to the unpacked size below, as a
        // small file can expand to a very large one.
        if (bytes->length() > MAX_CACHE_BYTES) throw runtime::RangeError("too large");
        bytes->uncompress(MAX_CACHE_BYTES);
        runtime::Amf3Limits limits;
        limits.maxDepth = 8;
        limits.maxBytes = MAX_CACHE_BYTES;
        limits.anonymousOnly = true;
        runtime::Value cache = runtime::readObject(*bytes, limits);
        runtime::Value list = cache.get(kListMember);
        // Reading the object only proves the encoding; this makes sure that the member is an array
        // made of plain values before other code uses it.
        if (!list.isArray() || !plainData(list)) throw runtime::TypeError("no plain server list");
        Config::ServerList::list = list;
    } catch (const std::exception& e) {
        Log::Add(std::string(SERVER_LIST_FILE) + " ignored: " + e.what(), Log::WARN);
    }
}

void LoginController::saveServerList() {
    try {
        runtime::ByteArray bytes;
        // Mirrors getServerList(): a map with the list under kListMember, encoded and then
        // compressed. A change to the format or the order of steps must be made in both, or the
        // cache will be ignored on the next start.
        runtime::writeObject(bytes, runtime::Value::object({{kListMember, Config::ServerList::list}}));
        bytes.compress();
        FileUtil::quietSave(bytes, serverListPath());
    } catch (const std::exception& e) {
        Log::Add(std::string(SERVER_LIST_FILE) + " not written: " + e.what(), Log::ERROR);
    }
}

void LoginController::forgetPassword() {
    // Overwritten before it is released, so the text does not linger in freed memory.
    std::fill(Config::AccountInfo::passWord.begin(), Config::AccountInfo::passWord.end(), '\0');
    // Clearing has to come second: it sets the length to 0, and the fill would then have no
    // characters to overwrite.
    Config::AccountInfo::passWord.clear();
}

}  // namespace GameBase::Login::controller
