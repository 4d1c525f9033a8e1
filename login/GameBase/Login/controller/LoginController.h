#pragma once
// The login controller: from the channel login result to the main screen. It
// keeps the channel identity in the account record, shows the login screen,
// connects when the player presses login, sends the login message and follows
// the replies (role creation, ban, role data, level, server time, payment
// code); it watches the connection, re-logs in after a drop and asks the
// features for their data again; it reads and writes the cached server list
// ("server_list.data" in the data folder, zlib over one AMF3 object
// {serverList: [...]}).
//
// What it reaches of the libraries above it (main screen, battle, features)
// it asks through the seams Login<Party>Asks beside it; an unanswered question
// is skipped.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "net/Socket/yinglingCmd/SCMD1544.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "services/common/Singleton/Singleton.h"

namespace common::uiComponents {
class Alert;
}
namespace engine::display {
class Sprite;
}
namespace runtime {
class Event;
class Object;
}  // namespace runtime
namespace Socket::loginCmd {
class SCMD100;
class SCMD101;
class SCMD102;
class SCMD103;
class SCMD105;
}  // namespace Socket::loginCmd
namespace Socket::sysCmd {
class SCMD9002;
}
namespace Socket::welfareCmd {
class SCMD4204;
}

namespace GameBase::Login::view {
class ILoginView;
}

namespace GameBase::Login::controller {

class LoginController {
    VELMORA_SINGLETON(LoginController, Ref, GetInstance, Process)
public:
    // resetInstance(): the login view comes off and the login progress starts over.
    void endSingleton();
    static constexpr int32_t LOGIN_FINISHED_CMD = Socket::yinglingCmd::SCMD1544::CMD;
    static constexpr int32_t LOGIN_STAT_LOGIN_UI = 1;
    static constexpr int32_t LOGIN_STAT_MAIN_UI = 2;
    static constexpr int32_t OPENING_BATTLE_SCENE = 10000;
    // Shown only while no login screen is installed.
    static constexpr const char* WAITING_TEXT = "LOGIN COMES HERE";
    static constexpr const char* SERVER_LIST_FILE = "server_list.data";
    // A cache beyond these is damage, not a list.
    static constexpr size_t MAX_CACHE_BYTES = size_t(8) << 20;

    // 0 not logged in, 1 login answered, 2 role data received.
    static inline int32_t LoginProgress = 0;

    // The login screen in use (the app installs it).
    void setLoginView(std::shared_ptr<view::ILoginView> loginView);
    view::ILoginView* loginView() const { return _loginView.get(); }
    // Releases the plain login screen and forgets the screen in use.
    void disposeViewResource();

    // Shows the login screen: at start and after the long-absence reset.
    void go();
    // Forgets a typed password: the login's answer ends its use.
    static void forgetPassword();
    int32_t goCount() const { return mGoCount; }
    // Login-step record 2, a fresh server list, the login panel and the channel login entry.
    void showLoginView();
    // Connects to Config::ConfigManager's ip and port; nothing while connected.
    void login();
    // clearLoginRuntime(), then the login screen shown afresh.
    void logout();
    // Counters to 0, no automatic reconnection, every connection subscription
    // removed, the connection closed and the loading indicator hidden.
    void clearLoginRuntime();
    // "evt_logined_in", the main view, background music 2.
    void gotoMainView();

    // Set by the role screens when the player starts the game with a role just
    // created; cleared by the battle when the opening battle is over.
    bool isFirstLogin = false;
    // Message 1544 arrived in this process; never cleared.
    bool isFirstLoginFinished() const { return _isFirstLoginFinished; }
    int32_t reconnectCounter() const { return _ReconnectCounter; }
    // A disconnection alert is showing.
    bool isClosePop() const { return _isClosePop; }
    // The UI library's disconnection alert while it is open (none when a test shows it).
    std::shared_ptr<common::uiComponents::Alert> disconnectAlert() const { return mDisconnectAlert.lock(); }
    // Re-logins accepted on the main screen after a lost connection.
    int32_t reLogins() const { return mReLogins; }
    bool isLoginedOtherPlace() const { return _IsLoginedOtherPlace; }
    // The last channel login result.
    const runtime::Value& platFormObj() const { return _platFormObj; }

    // Reads the cache into Config::ServerList::list when it exists. A cache that
    // does not decode to plain data of that shape counts as absent: the list
    // stays as it was and a log line says why.
    void getServerList();
    // Writes Config::ServerList::list to the cache, replacing it.
    void saveServerList();
    static std::string serverListPath();

private:
    LoginController();
    void onPlatFormHandle(runtime::Event* e);
    void addListener();
    void delListener();
    void showPlaceholder();

    void socketConnectHandler();
    void socketCloseHandler();
    void dataHungryHandler();
    void clearHungryHandler();
    void onReconnect();
    void reconnectRequest();

    void onHandler100(const std::shared_ptr<Socket::loginCmd::SCMD100>& m);
    void onHandler101(const std::shared_ptr<Socket::loginCmd::SCMD101>& m);
    void onHandle102(const std::shared_ptr<Socket::loginCmd::SCMD102>& m);
    void onHandle103(const std::shared_ptr<Socket::loginCmd::SCMD103>& m);
    void onHandler105(const std::shared_ptr<Socket::loginCmd::SCMD105>& m);
    void onHandler9002(const std::shared_ptr<Socket::sysCmd::SCMD9002>& m);
    void onPayCodeHandle(const std::shared_ptr<Socket::welfareCmd::SCMD4204>& m);
    void onLoginFinished();
    void banned();
    void refused();
    void sendDeviceInfo(bool withLogs);

    std::shared_ptr<view::ILoginView> _loginView;
    runtime::Value _platFormObj;
    bool _isFirstLoginFinished = false;
    int32_t _ReconnectCounter = 0;
    bool _isClosePop = false;
    bool _IsLoginedOtherPlace = false;
    runtime::Subscriptions mChannelSubs;
    runtime::Subscriptions mLoginSubs;
    runtime::Subscription mProbeSub;
    int32_t mGoCount = 0;
    int32_t mReLogins = 0;
    std::weak_ptr<common::uiComponents::Alert> mDisconnectAlert;
    std::shared_ptr<engine::display::Sprite> mView;
};

}  // namespace GameBase::Login::controller
