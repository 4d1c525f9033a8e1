#pragma once
// The game server's side of the local stand-in: a TCP listener on 127.0.0.1
// speaking the client's framing and message declarations, answering the login
// road (login, role creation, role data, server time, liveness probe) and the
// first-data requests from the data folder (GameData). Runs on the main loop
// (runtime sockets); the program's main and the tests turn it.
//
// Outside input: a frame out of step, a request body that does not decode, a
// client that does not read its answers or one over the session limit ends that
// connection with a log line; an id without an answer gets a log line and, once per connection, a
// server error 9002 naming it. Logins with overlong names or tokens are refused,
// and the accounts made here for unknown logins are bounded.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "server/game/GameData.h"
#include "server/game/Invitations.h"
#include "server/game/Village.h"

namespace runtime {
class ServerSocket;
class ServerSocketConnectEvent;
}  // namespace runtime

namespace Socket {
class Message;
}

namespace Socket::loginCmd {
class CCMD100;
class CCMD101;
class CCMD102;
class CCMD104;
class CCMD108;
class CCMD109;
class CCMD114;
}  // namespace Socket::loginCmd

namespace Socket::economyCmd {
class SCMD2500;
}
namespace Socket::minorFightCmd {
class CCMD20000;
}
namespace Socket::itemCmd {
class CCMD1298;
}
namespace Socket::welfareCmd {
class CCMD4205;
}
namespace Socket::villageCmd {
class CCMD5001;
class CCMD5002;
class CCMD5026;
}  // namespace Socket::villageCmd
namespace Socket::sysCmd {
class CCMD9010;
}

namespace Socket::minorFightCmd {
class CCMD2100;
}

namespace Socket::yinglingCmd {
class CCMD1511;
class CCMD1515;
class CCMD1517;
class CCMD1520;
class CCMD1541;
class CCMD1521;
class CCMD1535;
class CCMD1523;
class CCMD1548;
class CCMD1563;
class CCMD1564;
class SCMD1500;
}  // namespace Socket::yinglingCmd

namespace server::game {

class GameServer {
public:
    static constexpr size_t MAX_SESSIONS = 64;
    // Role names: at most this many bytes of UTF-8.
    static constexpr size_t MAX_NAME_BYTES = 36;
    // Logins with a longer account name or token are refused (9002 code 120).
    static constexpr size_t MAX_ACCOUNT_BYTES = 64;
    static constexpr size_t MAX_TOKEN_BYTES = 256;
    // Accounts made here for unknown logins, held at once (setNewAccountLimit).
    static constexpr size_t MAX_NEW_ACCOUNTS = 1000;

    // The liveness probe: a bare value each way, no message class.
    static constexpr int32_t PROBE = 106;
    // The village's asks without a request class: all buildings, all expeditions.
    static constexpr int32_t VILLAGE_BUILDINGS = 5020;
    static constexpr int32_t INVITE_DATA = 107;
    static constexpr int32_t VILLAGE_MINES = 5000;
    static constexpr int32_t CURRENCIES = 2500;

    // Login reply states.
    static constexpr int32_t LOGIN_ACCEPTED = 0;
    static constexpr int32_t LOGIN_NO_ROLE = 1;
    static constexpr int32_t LOGIN_BANNED = 2;
    // Role creation reply states.
    static constexpr int32_t CREATE_DONE = 0;
    static constexpr int32_t CREATE_NAME_REFUSED = 1;  // empty, too long, not UTF-8 or taken
    static constexpr int32_t CREATE_HAS_ROLE = 2;
    // Codes of the server errors (9002) sent here.
    static constexpr int32_t ERROR_LOGIN_OTHERPLACE = 115;  // a newer login of the account took over
    static constexpr int32_t ERROR_LOGIN_FAIL = 120;        // the account's token is not accepted
    static constexpr int32_t ERROR_NO_ANSWER = 9900;        // the stand-in has no answer for the request
    static constexpr int32_t ERROR_NOT_LOGGED_IN = 9901;
    static constexpr int32_t ERROR_NO_ROLE = 9902;
    static constexpr int32_t ERROR_NAME_REFUSED = 9903;  // a rename to a name that is unusable or taken
    static constexpr int32_t ERROR_NO_STAMINA = 9905;    // a walk the role's stamina does not cover

    using Log = std::function<void(const std::string&)>;
    // Seconds since 1970 for the server time message.
    using WallClock = std::function<uint32_t()>;

    explicit GameServer(GameData data);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Listens on 127.0.0.1 (port 0: any free one); throws std::runtime_error when
    // the port cannot be had.
    void start(int port);
    void stop();
    int port() const { return mPort; }
    void setLog(Log log) { mLog = std::move(log); }
    void setWallClock(WallClock clock) { mWallClock = std::move(clock); }

    size_t openSessions() const;
    // The accounts held: listed in the data folder and made here (tests).
    size_t accountCount() const { return mData.accounts.size(); }
    // At most this many accounts made here (MAX_NEW_ACCOUNTS unless set).
    void setNewAccountLimit(size_t limit) { mNewAccountLimit = limit; }
    // The role name of the account, or "" when it has none (tests).
    std::string roleName(const std::string& account) const;
    // The head picture the account's role data names (tests).
    int32_t headIcon(const std::string& account) const;
    // Bug reports received this run; their text is kept, never logged (tests).
    const std::vector<std::string>& bugReports() const { return mBugReports; }
    // Share reports (4205) of that kind this run.
    int32_t shareReports(int32_t kind) const {
        auto found = mShareReports.find(kind);
        return found == mShareReports.end() ? 0 : found->second;
    }
    // Bug reports kept at most; later ones are counted and dropped.
    static constexpr size_t MAX_BUG_REPORTS = 100;

private:
    struct Session;
    // Runs the handler of a request id on its decoded request (null for an id
    // without a class).
    using Handler = std::function<void(Session&, const Socket::Message*)>;

    void onAccept(runtime::ServerSocketConnectEvent* e);
    void onFrame(Session& session, uint16_t id, const uint8_t* body, size_t size);
    void close(Session& session, const std::string& why);
    void sweep(const Session* keep);
    void log(const std::string& line) const;
    void send(Session& session, const std::vector<uint8_t>& frame);
    void sendError(Session& session, int32_t code, const std::string& text);
    void sendRoleData(Session& session);

    // Registers the handler of a request class under the class's id.
    template <class M>
    void handle(void (GameServer::*handler)(Session&, const M&));
    // Registers the handler of a request without a class.
    void handle(int32_t id, void (GameServer::*handler)(Session&));

    void onLogin(Session& session, const Socket::loginCmd::CCMD100& request);
    // Under the limit of accounts made here, after forgetting one when it is reached;
    // false when every one is held.
    bool roomForNewAccount();
    void onDeviceInfo(Session& session, const Socket::loginCmd::CCMD101& request);
    void onCreateRole(Session& session, const Socket::loginCmd::CCMD102& request);
    void onHeadIcon(Session& session, const Socket::loginCmd::CCMD104& request);
    void onRename(Session& session, const Socket::loginCmd::CCMD114& request);
    void onBugReport(Session& session, const Socket::sysCmd::CCMD9010& request);
    void onProbe(Session& session);
    void onLineUp(Session& session, const Socket::yinglingCmd::CCMD1515& request);
    void onCaptain(Session& session, const Socket::yinglingCmd::CCMD1521& request);
    void onChoosePreset(Session& session, const Socket::yinglingCmd::CCMD1563& request);
    void onBattleInfo(Session& session, const Socket::minorFightCmd::CCMD2100& request);
    void onLevelUp(Session& session, const Socket::yinglingCmd::CCMD1511& request);
    void onBreakthrough(Session& session, const Socket::yinglingCmd::CCMD1517& request);
    void onJobChange(Session& session, const Socket::yinglingCmd::CCMD1564& request);
    void onCompose(Session& session, const Socket::yinglingCmd::CCMD1520& request);
    void onDeliver(Session& session, const Socket::yinglingCmd::CCMD1541& request);
    // The bonds window's swap and the details window's lock (HeroSwap.h).
    void onHeroSwap(Session& session, const Socket::yinglingCmd::CCMD1535& request);
    void onHeroLock(Session& session, const Socket::yinglingCmd::CCMD1548& request);
    void onHeroDecompose(Session& session, const Socket::yinglingCmd::CCMD1523& request);
    // The role's village for the run (Village.h).
    void onVillageBuildings(Session& session);
    void onVillageMines(Session& session);
    void onVillageMove(Session& session, const Socket::villageCmd::CCMD5026& request);
    void onVillageAddMiner(Session& session, const Socket::villageCmd::CCMD5001& request);
    void onVillageSubMiner(Session& session, const Socket::villageCmd::CCMD5002& request);
    Village& villageOf(const Session& session);
    void onInviteData(Session& session);
    void onInviteCode(Session& session, const Socket::loginCmd::CCMD108& request);
    void onInviteClaim(Session& session, const Socket::loginCmd::CCMD109& request);
    void onShareReport(Session& session, const Socket::welfareCmd::CCMD4205& request);
    // The data's contents answer of the asked item and kind; without one, as any request without an answer.
    void onBagContents(Session& session, const Socket::itemCmd::CCMD1298& request);
    // Null (answered 9002) without a role.
    Invitations* invitationsOf(Session& session);
    // The new role's answer to a request, for a role created here; null otherwise.
    const ReplyFrames* newRoleAnswer(const Session& session, int32_t id) const;
    // The account's heroes for this run, first copied from the hero list answer
    // (the new role's, for a role created here).
    std::shared_ptr<Socket::yinglingCmd::SCMD1500> lineUpOf(const Session& session);
    // The account's currencies for this run, first copied from the currencies answer
    // (the new role's, for a role created here); null without one.
    std::shared_ptr<Socket::economyCmd::SCMD2500> purseOf(const Session& session);
    void onCurrencies(Session& session);
    // A walk takes the dungeon's stamina before the walk's answer and shows the new figure.
    // False when the stamina does not cover it: the walk is refused.
    bool chargeRun(Session& session, const Socket::minorFightCmd::CCMD20000& walk);

    GameData mData;
    std::map<int32_t, Handler> mHandlers;
    std::unique_ptr<runtime::ServerSocket> mListener;
    std::vector<std::unique_ptr<Session>> mSessions;
    std::set<std::string> mRoleNames;
    std::vector<std::string> mBugReports;
    std::map<std::string, std::shared_ptr<Socket::yinglingCmd::SCMD1500>> mLineUps;
    std::map<std::string, std::unique_ptr<Village>> mVillages;
    std::map<std::string, std::unique_ptr<Invitations>> mInvitations;
    // Share reports (4205) by kind, counted for the run.
    std::map<int32_t, int32_t> mShareReports;
    std::map<std::string, std::shared_ptr<Socket::economyCmd::SCMD2500>> mPurses;
    int32_t mNextUserId;
    uint64_t mSessionCount = 0;
    std::deque<std::string> mNewAccounts;  // made here, oldest first
    size_t mNewAccountLimit = MAX_NEW_ACCOUNTS;
    int mPort = 0;
    Log mLog;
    WallClock mWallClock;
};

}  // namespace server::game
