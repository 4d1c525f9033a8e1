#pragma once
// The game server's side of the local stand-in: a TCP listener on 127.0.0.1
// speaking the client's framing and message declarations. It keeps the sessions,
// the dispatch of requests, the account store and the commit before the answers;
// each answer group is a unit (<Name>Answers.h) that installs its handlers and
// owns its state. Runs on the main loop (runtime sockets); the program's main and
// the tests turn it.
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

#include "server/game/AccountStore.h"
#include "server/game/ConnectionDoor.h"
#include "server/game/GameData.h"
#include "server/game/WorldIds.h"

// Each answer unit's types: its state's headers and its request classes.
#define VELMORA_ANSWER_UNIT_TYPES
#include "server/game/AnswerUnits.h"
#undef VELMORA_ANSWER_UNIT_TYPES

namespace runtime {
class ServerSocket;
class ServerSocketConnectEvent;
}  // namespace runtime

namespace Socket {
class Message;
}

namespace server::game {

class StateReader;

class GameServer {
public:
    // Open connections at once (ConnectionDoor: who goes at the bound, and when).
    static constexpr size_t MAX_SESSIONS = ConnectionDoor::MAX_CONNECTIONS;
    // Role names: at most this many bytes of UTF-8.
    static constexpr size_t MAX_NAME_BYTES = 36;
    // Logins with a longer account name or token are refused (9002 code 120).
    static constexpr size_t MAX_ACCOUNT_BYTES = 64;
    static constexpr size_t MAX_TOKEN_BYTES = 256;
    // Accounts made here for unknown logins, held at once (setNewAccountLimit).
    static constexpr size_t MAX_NEW_ACCOUNTS = 1000;

    // The liveness probe: a bare value each way, no message class.
    static constexpr int32_t PROBE = 106;
    // Items that stand for currencies in awards: gold, crystals, diamonds.
    static constexpr int32_t GOLD_ITEM = 530, CRYSTAL_ITEM = 531, DIAMOND_ITEM = 532;

    // Login reply states.
    static constexpr int32_t LOGIN_ACCEPTED = 0;
    static constexpr int32_t LOGIN_NO_ROLE = 1;
    static constexpr int32_t LOGIN_BANNED = 2;
    // Role creation reply states.
    static constexpr int32_t CREATE_DONE = 0;
    static constexpr int32_t CREATE_NAME_REFUSED = 1;  // empty, too long, not UTF-8 or taken
    static constexpr int32_t CREATE_HAS_ROLE = 2;
    static constexpr int32_t CREATE_LIMITED = 3;  // too many made (ConnectionDoor)
    // Codes of the server errors (9002) sent here.
    static constexpr int32_t ERROR_LOGIN_OTHERPLACE = 115;  // a newer login of the account took over
    static constexpr int32_t ERROR_LOGIN_FAIL = 120;        // the account's token is not accepted
    static constexpr int32_t ERROR_NO_ANSWER = 9900;        // the stand-in has no answer for the request
    static constexpr int32_t ERROR_NOT_LOGGED_IN = 9901;
    static constexpr int32_t ERROR_SERVER_FAULT = 9905;  // a change the database did not take: nothing was done
    static constexpr int32_t ERROR_NO_ROLE = 9902;
    static constexpr int32_t ERROR_NAME_REFUSED = 9903;  // a rename to a name that is unusable or taken
    // A rename's price in diamonds, and the code of diamonds short the client answers with its recharge offer.
    static constexpr int32_t RENAME_DIAMONDS = 100;
    static constexpr int32_t ERROR_NO_DIAMONDS = 107;
    // A walk or sweep the role's stamina does not cover: the client asks for the stamina purchase's terms.
    static constexpr int32_t ERROR_NO_STAMINA = 105;
    // Gold short: the client offers its alchemy page.
    static constexpr int32_t ERROR_NO_GOLD = 106;
    static constexpr int32_t ERROR_NOT_ALLOWED = 9909;   // a developer command outside the developer mode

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
    // Developer commands (2801) are taken only in the developer mode; a real
    // server authorises them per account.
    void setDeveloperMode(bool on) { mDeveloperMode = on; }
    // Developer commands taken this run, as "type value" (tests).
    const std::vector<std::string>& developerCommands() const { return mDeveloperCommands; }

    size_t openSessions() const;
    // The accounts held: listed in the data folder and made here (tests).
    size_t accountCount() const { return mData.accounts.size(); }
    // At most this many accounts made here (MAX_NEW_ACCOUNTS unless set).
    void setNewAccountLimit(size_t limit) { mNewAccountLimit = limit; }
    // Roles made a minute on all connections (0: unbounded), ConnectionDoor::ROLES_PER_MINUTE at first.
    void setRolesPerMinute(size_t perMinute) { mDoor.setRolesPerMinute(perMinute); }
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

    // Keeps each account's state in the database at `path` (made when missing) and
    // takes up what it holds; before start. At the end of each turn the changed
    // parts of the accounts its requests touched are written in one transaction,
    // before the turn's answers leave. Throws std::runtime_error naming the file
    // when it cannot be opened, read or written, is held by another server, or
    // holds a part that does not read back: nothing is then taken up.
    void openStore(const std::string& path);
    // One account's stored state at most; a request that would make it larger is
    // undone (the account goes back to its stored state) and its connection closed.
    static constexpr size_t MAX_ACCOUNT_STATE_BYTES = size_t(1) << 20;
    void setAccountStateLimit(size_t bytes) { mStateLimit = bytes; }
    // Answers one connection's asks of one turn may await; past it the connection is closed.
    static constexpr size_t MAX_HELD_BYTES = size_t(8) << 20;
    // Commits the changes of the requests handled since the last turn and then sends
    // their answers; the main loop's poller calls it each turn (`main` after each turn too).
    void endTurn();

private:
    struct Session;
    // Runs the handler of a request id on its decoded request (null for an id
    // without a class) or its bare body.
    using Handler = std::function<void(Session&, const Socket::Message*, const uint8_t*, size_t)>;

    void onAccept(runtime::ServerSocketConnectEvent* e);
    void onFrame(Session& session, uint16_t id, const uint8_t* body, size_t size);
    void close(Session& session, const std::string& why);
    void sweep(const Session* keep);
    void closeGoneSessions();
    void log(const std::string& line) const;
    // Holds the frame for the session until the turn's commit (`endTurn`).
    void send(Session& session, const std::vector<uint8_t>& frame);
    void writeHeld(Session& session);
    void sendError(Session& session, int32_t code, const std::string& text);

    // The account's state as parts of bytes (AccountState.h): those held in memory.
    AccountStore::Parts partsOf(const std::string& account);
    // Makes the account's state from its stored parts; throws for a part that does not read back.
    void restoreAccount(const std::string& account, const AccountStore::Parts& parts);
    // Drops what memory holds of the account beyond its entry.
    void dropAccountState(const std::string& account);
    // Notes the accounts the request changed, for the turn's commit.
    void noteChanges(Session& session);
    // One transaction for the turn's changes and the counters; the requests of an
    // account whose change is not kept get ERROR_SERVER_FAULT in place of their
    // answers, and the account goes back to its stored state.
    void commitTurn();
    void undoAccount(const std::string& account, const std::string& why);
    std::map<std::string, int64_t> counters() const;

    // Requests the client awaits no reply to (it changes its own records first, or a later message of
    // another id brings the change): without an answer here they get only a log line, as a warning tip
    // would tell the player of a reply nobody awaits.
    void awaitsNoReply(std::initializer_list<int32_t> ids) { mUnawaited.insert(ids.begin(), ids.end()); }
    std::set<int32_t> mUnawaited;
    // Throws std::logic_error for an id that has a handler already.
    void claim(int32_t id);
    // Registers the handler of a request class under the class's id.
    template <class M>
    void handle(void (GameServer::*handler)(Session&, const M&));
    // Registers the handler of a request without a class.
    void handle(int32_t id, void (GameServer::*handler)(Session&));
    // The answer data of a request: the new role's for a role created here, else the
    // shared one; null without any.
    const ReplyFrames* answerOf(const Session& session, int32_t id) const;
    // A level update among answers sent changes the role's level; a rise to a
    // rewarded level is followed by the level reward notice.
    void followLevel(Session& session, const ReplyFrames& frames);
    // Heroes a summon's answer gives reach the codex albums and the share card.
    void followSummon(Session& session, const ReplyFrames& frames);
    // Tells the client, once per connection and id, that the request has no answer.
    void sendNoAnswer(Session& session, int32_t id);
    // True when the request comes before an accepted login (or after a banned one's) and was refused.
    bool refusedLoggedOut(Session& session, int32_t id);
    // Sends the answer data of request `id`, each reply of class M as `make` makes it anew
    // from the data's; without answer data, sendNoAnswer.
    template <class M, class Make>
    void sendAnswerWith(Session& session, int32_t id, Make make);
    // Registers the handler of a bare value: a big-endian integer of `bytes` bytes.
    void handleValue(int32_t id, size_t bytes, void (GameServer::*handler)(Session&, int32_t value));
    // A request whose whole body is one string (16-bit length, UTF-8); another body closes the connection.
    void handleText(int32_t id, void (GameServer::*handler)(Session&, const std::string& text));
    // A request whose body is one list of 32-bit ids (IdListReader.h), read here instead of by its
    // class; a body that is no such list, or a longer one than `maxIds`, closes the connection.
    void handleIdList(int32_t id, size_t maxIds, void (GameServer::*handler)(Session&, const std::vector<int32_t>&));

    static constexpr int32_t HERO_CONTENT = 2;
    struct Pay {
        int64_t gold = 0, crystals = 0, diamonds = 0, stamina = 0;
    };
    // Adds to the purse and pushes it (2500) when anything was added.
    void payPurse(Session& session, const Pay& pay);
    // The rewards of the rewarded levels a rise from `from` to `to` passes, into the purse.
    void payLevelRewards(Session& session, int32_t from, int32_t to);
    void onProbe(Session& session);
    // The account whose role has that id; empty for none.
    std::string accountOfRole(int32_t roleId) const;
    // Sends to every open connection of that account.
    void sendToAccount(const std::string& account, const std::vector<uint8_t>& frame);
    // The seconds the session's role has been in the game (0 before its role data).
    int64_t onlineSecondsOf(const Session& session) const;
    // Sends the frames of an answer, logging its note.
    void answerWith(Session& session, const std::vector<std::vector<uint8_t>>& frames, const std::string& note);
    // The new role's answer to a request, for a role created here; null otherwise.
    const ReplyFrames* newRoleAnswer(const Session& session, int32_t id) const;

    GameData mData;
    // The accounts as the data folder lists them, for an account whose change is undone before it was stored.
    std::map<std::string, AccountData> mListedAccounts;
    std::unique_ptr<AccountStore> mStore;
    std::map<std::string, AccountStore::Parts> mStored;  // what the database holds of each account
    std::map<std::string, int64_t> mStoredCounters;
    std::vector<std::string> mForgotten;  // accounts to take out of the database with the next write
    std::set<std::string> mAlsoChanged;   // other accounts a request changed, written with the session's
    struct TurnRequest {
        uint64_t request;
        uint64_t session;                   // its number
        std::vector<std::string> accounts;  // those it may have changed
    };
    std::vector<TurnRequest> mTurn;  // the requests handled since the last commit
    uint64_t mRequests = 0;          // requests numbered as they come
    uint64_t mRequest = 0;           // the one being handled (0: none)
    int mTurnPoller = 0;
    size_t mStateLimit = MAX_ACCOUNT_STATE_BYTES;
    // The ids of the items made here, for every account.
    WorldIds mWorldIds;
    std::map<int32_t, Handler> mHandlers;
    // Ids whose bodies their handler reads itself, not decoded into their class first.
    std::set<int32_t> mOwnReaders;
    // Bare-value requests: the value's width and its handler.
    std::map<int32_t, std::pair<size_t, void (GameServer::*)(Session&, int32_t)>> mValueHandlers;
    std::unique_ptr<runtime::ServerSocket> mListener;
    std::vector<std::unique_ptr<Session>> mSessions;
    std::set<std::string> mRoleNames;
    // The day (ServerDay.h) each account's daily counters belong to; `renewed`: a day has
    // changed since the account was first served, so the data's counts of uses are of an earlier day.
    struct CounterDay {
        int64_t day = 0;
        bool renewed = false;
    };
    std::map<std::string, CounterDay> mCounterDays;
    int32_t mNextUserId;
    uint64_t mSessionCount = 0;
    ConnectionDoor mDoor;
    uint32_t mDoorTimer = 0;
    void checkDoor();
    uint64_t mPayOrders = 0;
    std::deque<std::string> mNewAccounts;  // made here, oldest first
    size_t mNewAccountLimit = MAX_NEW_ACCOUNTS;
    int mPort = 0;
    Log mLog;
    WallClock mWallClock;

    // A part of each account's state in the database, registered by the unit that owns it (storePart).
    struct StoredPart {
        std::string name;
        bool first = false;  // a plain record: read back before the parts that are made for a session
        std::function<void(const std::string& account, AccountStore::Parts& parts)> save;
        std::function<void(Session& session, StateReader& in)> load;
        std::function<void(const std::string& account)> drop;
    };
    // A name stored twice would be saved and read back twice.
    void storePart(StoredPart part) {
        for (const auto& stored : mStoredParts)
            if (stored.name == part.name) throw std::logic_error("the stored part " + part.name + " is registered twice");
        mStoredParts.push_back(std::move(part));
    }
    // Per-account models with save and load (GameServerUnit.h), read back into the one `make` gives a session.
    template <class Map, class Make>
    void storeModule(const char* name, Map& map, Make make);
    // Per-account messages, kept whole.
    template <class Map>
    void storeMessage(const char* name, Map& map);
    std::vector<StoredPart> mStoredParts;

    // Each answer unit's members, and the call of every unit's install.
    void installAnswerUnits();
#define VELMORA_ANSWER_UNIT_MEMBERS
#include "server/game/AnswerUnits.h"
#undef VELMORA_ANSWER_UNIT_MEMBERS
};

}  // namespace server::game
