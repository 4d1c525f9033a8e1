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

#include "server/game/AccountStore.h"
#include "server/game/Achievements.h"
#include "server/game/Arena.h"
#include "server/game/AwardBoxes.h"
#include "server/game/Bag.h"
#include "server/game/BossAttack.h"
#include "server/game/CallRanks.h"
#include "server/game/Cave.h"
#include "server/game/Codex.h"
#include "server/game/ConnectionDoor.h"
#include "server/game/Emblems.h"
#include "server/game/Exploration.h"
#include "server/game/FairyDraws.h"
#include "server/game/FairyFeeding.h"
#include "server/game/FreeSummons.h"
#include "server/game/Friends.h"
#include "server/game/GameData.h"
#include "server/game/Gems.h"
#include "server/game/Guild.h"
#include "server/game/Investments.h"
#include "server/game/Invitations.h"
#include "server/game/LoginCards.h"
#include "server/game/LuckyDraw.h"
#include "server/game/Mailbox.h"
#include "server/game/MarketGoods.h"
#include "server/game/MysteryShop.h"
#include "server/game/Plunder.h"
#include "server/game/RankRace.h"
#include "server/game/Rankings.h"
#include "server/game/RechargeRewards.h"
#include "server/game/SignIn.h"
#include "server/game/Summons.h"
#include "server/game/Tasks.h"
#include "server/game/Tower.h"
#include "server/game/Village.h"
#include "server/game/VipPacks.h"
#include "server/game/VipState.h"
#include "server/game/WelfareRewards.h"
#include "server/game/WorldBoss.h"
#include "server/game/WorldChat.h"
#include "server/game/WorldIds.h"

namespace runtime {
class ServerSocket;
class ServerSocketConnectEvent;
}  // namespace runtime

namespace Socket {
class Message;
}

namespace Socket::rankCmd {
class SCMD1302;
class SCMD1303;
class SCMD1304;
class SCMD1305;
}  // namespace Socket::rankCmd
namespace Socket::title {
class CCMD4800;
class CCMD4803;
class SCMD4803;
}  // namespace Socket::title

namespace Socket::chongbangCmd {
class CCMD4600;
class CCMD4602;
}  // namespace Socket::chongbangCmd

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
class SCMD2502;
}
namespace Socket::minorFightCmd {
class CCMD20000;
class CCMD2003;
class SCMD2003;
}
namespace Socket::bosstest {
class CCMD2009;
}
namespace Socket::hzcopyCmd {
class CCMD2802;
}
namespace Socket::ylhouse {
class CCMD4902;
}
namespace Socket::gemcopyCmd {
class CCMD2301;
}
namespace Socket::arena {
class CCMD5100;
class CCMD5101;
class CCMD5102;
class CCMD5103;
class CCMD5104;
class CCMD5105;
class CCMD5106;
class CCMD5108;
}  // namespace Socket::arena
namespace Socket::guildCmd {
class CCMD1120;
class CCMD1121;
class CCMD1134;
class CCMD1135;
class CCMD1150;
class CCMD1151;
class CCMD1152;
class CCMD1154;
class CCMD1155;
class CCMD1165;
}  // namespace Socket::guildCmd
namespace Socket::fairyCmd {
class CCMD4502;
}  // namespace Socket::fairyCmd
namespace Socket::chatCmd {
class CCMD4402;
}
namespace Socket::itemCmd {
class CCMD1200;
class CCMD1215;
class CCMD1203;
class CCMD1216;
class CCMD1241;
class CCMD1242;
class CCMD1204;
class CCMD1205;
class CCMD1211;
class CCMD1214;
class CCMD1230;
class CCMD1298;
}
namespace Socket::smshop {
class CCMD1231;
class CCMD1232;
}  // namespace Socket::smshop
namespace Socket::mailCmd {
class CCMD1400;
}
namespace Socket::investPlan {
class CCMD4700;
class CCMD4701;
class CCMD4702;
}  // namespace Socket::investPlan
namespace Socket::gmCmd {
class CCMD2801;
}
namespace Socket::welfareCmd {
class CCMD4011;
class CCMD4016;
class CCMD4103;
class CCMD4205;
}
namespace Socket::taskCmd {
class CCMD1701;
class CCMD1703;
}  // namespace Socket::taskCmd
namespace Socket::activeReward {
class CCMD601;
class CCMD602;
class CCMD603;
class SCMD602;
}  // namespace Socket::activeReward
namespace Socket::caveCmd {
class CCMD5202;
}
namespace Socket::villageCmd {
class CCMD5001;
class CCMD5002;
class CCMD5022;
class CCMD5026;
class CCMD5029;
class CCMD5031;
}  // namespace Socket::villageCmd
namespace Socket::welfareCmd {
class CCMD4204;
}
namespace Socket::sysCmd {
class CCMD9010;
}

namespace Socket::minorFightCmd {
class CCMD2100;
class CCMD2101;
}

namespace Socket::yinglingCmd {
class CCMD1500;
class CCMD1501;
class CCMD1522;
class SCMD1527;
class SCMD1530;
class CCMD1511;
class CCMD1514;
class CCMD1515;
class CCMD1517;
class CCMD1520;
class CCMD1541;
class CCMD1521;
class CCMD1535;
class CCMD1523;
class CCMD1524;
class CCMD1525;
class CCMD1548;
class CCMD1563;
class CCMD1564;
class SCMD1500;
class SCMD1501;
}  // namespace Socket::yinglingCmd

namespace Socket::fairyCmd {
class CCMD4501;
}

namespace Socket::rankCmd {
class CCMD1301;
class CCMD1306;
class CCMD1310;
}  // namespace Socket::rankCmd

namespace server::game {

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
    // The village's asks without a request class: all buildings, all expeditions.
    static constexpr int32_t VILLAGE_BUILDINGS = 5020;
    static constexpr int32_t INVITE_DATA = 107;
    // A role made here has the invitation code of this prefix and its account id.
    static constexpr const char* INVITE_CODE_PREFIX = "VLM-";
    static constexpr int32_t CODEX_LIST = 3010;
    static constexpr int32_t VILLAGE_MINES = 5000, VILLAGE_TOOLS = 5030;
    // The village's limit of works at once and its rates, answered from the data.
    static constexpr int32_t VILLAGE_LIMIT = 5027, VILLAGE_RATES = 5028, VILLAGE_MINERS = 5004;
    // The village's bare-value requests: a building id (int) or a mine id (Int16).
    static constexpr int32_t VILLAGE_UPGRADE = 5023, VILLAGE_DEMOLISH = 5024, VILLAGE_FINISH_BUILDING = 5025;
    static constexpr int32_t VILLAGE_TAKE_AWARD = 5003, VILLAGE_FINISH_MINE = 5005;
    static constexpr int32_t AWARD_BOXES = 4100, TAKE_BOX = 4101;
    static constexpr int32_t PLAYER_HEROES = 1540;
    // The lucky draw's asks with a bare pool: its prizes, its state, taking a run's award.
    static constexpr int32_t LUCKY_PRIZES = 4014, LUCKY_STATE = 4015, LUCKY_TAKE = 4017;
    // The daily sign-in: its state (an Int8 0) and a day's claim (the day, an Int8).
    static constexpr int32_t SIGN_IN_STATE = 3900, SIGN_IN_CLAIM = 3901;
    static constexpr int32_t LOGIN_CARDS = 3902, LOGIN_CARD_DRAW = 3903, LUCK_METER = 1527;
    // The welfare rewards: the reward list and a claim (an Int16 id), the goals and a goal's claim (an Int16 id).
    static constexpr int32_t WELFARE_REWARDS = 4000, WELFARE_REWARD_CLAIM = 4001, WELFARE_GOALS = 4004,
                             WELFARE_GOAL_CLAIM = 4005, WELFARE_MEAL = 4012, WELFARE_MEAL_TAKE = 4013,
                             SCHEDULE = 4211;
    static constexpr int32_t EMBLEM_STRONG = 1221;
    static constexpr int32_t CAVE_STATE = 5200;
    static constexpr int32_t CAVE_TOGGLE = 5203;
    static constexpr int32_t CAVE_RESET = 5204;
    static constexpr int32_t CAVE_DROP = 5205;
    static constexpr int32_t CAVE_PRICE = 5207;
    static constexpr int32_t CAVE_REVIVE = 5208;
    static constexpr int32_t BAG = 1200;
    // Plunder's rob (an account id), revenge (a report id) and the report list a revenge is decided from.
    static constexpr int32_t PLUNDER_ROB = 1902, PLUNDER_REVENGE = 1905, PLUNDER_REPORTS = 1904;
    // The end of a plunder fight (its report id), answered with its result.
    static constexpr int32_t PLUNDER_RESULT = 1903;
    // The robs and targets (an Int8 kind), a rob's purchase, the week's award, reports read.
    static constexpr int32_t PLUNDER_INFO = 1900, PLUNDER_BUY = 1901, PLUNDER_WEEK = 1906, PLUNDER_READ = 1908;
    static constexpr int32_t CURRENCIES = 2500;
    // The VIP gift packs (no body) and a pack's purchase (an Int8 VIP level).
    static constexpr int32_t VIP_STATE = 500, VIP_PACKS = 501, VIP_BUY = 502;
    // Items that stand for currencies in awards: gold, crystals, diamonds.
    static constexpr int32_t GOLD_ITEM = 530, CRYSTAL_ITEM = 531, DIAMOND_ITEM = 532;
    // The dungeon asks without a request class: the list, a dungeon's entry state
    // (its id), a claimed award (the dungeon's id).
    static constexpr int32_t COPY_LIST = 2001;
    static constexpr int32_t COPY_ENTRY = 2002;
    static constexpr int32_t COPY_AWARD = 2004;
    // The level limit of the dungeons and the runs left, asked without a body; runs bought (a dungeon id).
    static constexpr int32_t COPY_LIMIT = 2011, COPY_RUNS = 2013, COPY_BUY_RUNS = 2014;
    // The stamina purchase: its terms (2502) and the purchase (2503), without bodies.
    static constexpr int32_t STAMINA_TERMS = 2502;
    static constexpr int32_t STAMINA_BUY = 2503;
    // The boss trial's state (2005) and the first-data ask that starts with it (2010).
    static constexpr int32_t BOSS_TRIAL = 2005, BOSS_TRIAL_FIRST = 2010;
    static constexpr int32_t BOSS_CLEAR = 2203;
    // The towers' and the world boss's asks without a request class.
    static constexpr int32_t AUTO_RUN = 2015, AUTO_START = 2016, AUTO_TAKE = 2017, GEM_STATE = 2300, GEM_RESET = 2302,
                             FLOOR_STATE = 2800, FLOOR_RESET = 2803;
    static constexpr int32_t WORLD_BOSS = 2401, WORLD_BOSS_FIGHT = 2402, WORLD_BOSS_RESULT = 2403,
                             WORLD_BOSS_SCORE = 2404, WORLD_BOSS_RANKING = 2405, WORLD_BOSS_COOLDOWN = 2406,
                             WORLD_BOSS_CLEAR = 2407;
    // The guild's asks without a request class: the membership and the role's guild.
    static constexpr int32_t GUILD_STATE = 1100;
    static constexpr int32_t GUILD_INFO = 1110;
    static constexpr int32_t GUILD_SAY = 1136;
    static constexpr int32_t GUILD_CHAT = 1130;
    // Join applications answered: a list of account ids each.
    static constexpr int32_t GUILD_ACCEPT = 1122, GUILD_REJECT = 1125;
    // The world chat's history, asked without a body.
    static constexpr int32_t WORLD_CHAT = 4400;
    // The friends' asks: the list (an Int8), a player's card, blacklisting and
    // removal (a role id), the search (a string), giving and taking stamina (an
    // Int32 role id) and the gift states (no body).
    static constexpr int32_t FRIEND_LIST = 1800, FRIEND_CARD = 1801, FRIEND_BLACK = 1802, FRIEND_REMOVE = 1803;
    static constexpr int32_t FRIEND_SEARCH = 1804, FRIEND_GIVE = 1807, FRIEND_TAKE = 1808, FRIEND_GIFTS = 1809;
    // The mail asks without a request class: read and delete (a mail id), the unread count (no body).
    static constexpr int32_t MAIL_READ = 1401, MAIL_DELETE = 1402, MAIL_UNREAD = 1407;
    static constexpr int32_t RACE_TAB = 4600, RACE_COUNT = 4601, RACE_TABLE = 4603;
    // The fairy draw position, asked without a body.
    static constexpr int32_t FAIRY_POS = 4500;
    // The achievements, asked without a body, and a claim (an Int8 achievement id).
    static constexpr int32_t ACHIEVEMENTS = 2900, ACHIEVEMENT_CLAIM = 2902;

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
    // A summon's entry that is a hero (not a material).
    static constexpr int32_t SUMMONED_HERO = 1;
    // The free summons' moments and uses left (requests without a body).
    static constexpr int32_t FREE_SUMMON_TIMES = 1526;
    static constexpr int32_t FREE_SUMMON_COUNTS = 1528;
    // A mystery shop good's refresh: its slot id, a bare integer.
    static constexpr int32_t SHOP_REFRESH = 1234;
    static constexpr int32_t MARKET_COUNTERS = 1210, MARKET_LIST = 1243;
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
    static constexpr int32_t ERROR_SWEEP_REFUSED = 9937;  // a sweep of a dungeon not fully explored, or of no run
    // No run of a counted dungeon left: the client offers to buy runs (2014).
    static constexpr int32_t ERROR_NO_RUNS = 2006;
    static constexpr int32_t ERROR_RUNS_NOT_SOLD = 9938;  // runs bought for a dungeon whose runs are not counted
    // A friend's code that is no role's here, the role's own, or a second one.
    static constexpr int32_t ERROR_INVITE_CODE_REFUSED = 9939;
    static constexpr int32_t MAX_SWEEPS = 10;
    static constexpr int32_t ERROR_NOT_ALLOWED = 9909;   // a developer command outside the developer mode
    static constexpr int32_t ERROR_EMBLEM_REFUSED = 9910;  // an emblem step the bag, cap or gold does not allow
    static constexpr int32_t ERROR_CHEST_REFUSED = 9917;   // an activity chest not there, not reached or claimed
    static constexpr int32_t ERROR_RECHARGE_REFUSED = 9921;  // a recharge tier not there, not reached or claimed
    static constexpr int32_t ERROR_INVEST_REFUSED =
        9961;  // a plan bought already or short of diamonds; a reward not due
    // A wear, take-off, sale or mark of an emblem that the role's bag or heroes do not allow.
    static constexpr int32_t ERROR_EMBLEM_ITEM_REFUSED = 9913;
    // A points exchange of no offer, a count outside 1-99, or more than the points or the stack allow.
    static constexpr int32_t ERROR_EXCHANGE_REFUSED = 9930;
    // The skill offers' requests, and a refresh or learning they do not allow.
    static constexpr int32_t SKILL_OFFERS = 1530, SKILL_ULTIMATE_REFRESH = 1531, SKILL_LEADER_REFRESH = 1532;
    static constexpr int32_t SKILL_ULTIMATE_LEARN = 1533, SKILL_LEADER_LEARN = 1534;
    static constexpr int32_t ERROR_SKILL_REFUSED = 9952;
    static constexpr int32_t ERROR_COMPOSE_REFUSED = 9953;  // no such recipe, or its materials short
    static constexpr int32_t ERROR_GROWTH_REFUSED = 9966;   // a transfer short of its items, not bought with diamonds
    static constexpr int32_t ERROR_DECOMPOSE_REFUSED = 9960;  // a hero that may not be decomposed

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
    void sendRoleData(Session& session);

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

    void onLogin(Session& session, const Socket::loginCmd::CCMD100& request);
    // Under the limit of accounts made here, after forgetting one when it is reached;
    // false when every one is held.
    bool roomForNewAccount();
    void onDeviceInfo(Session& session, const Socket::loginCmd::CCMD101& request);
    void onCreateRole(Session& session, const Socket::loginCmd::CCMD102& request);
    void onHeadIcon(Session& session, const Socket::loginCmd::CCMD104& request);
    void onRename(Session& session, const Socket::loginCmd::CCMD114& request);
    void onBugReport(Session& session, const Socket::sysCmd::CCMD9010& request);
    // A payment order: a code of its own for the amount asked (no payment happens here).
    void onPayCode(Session& session, const Socket::welfareCmd::CCMD4204& request);
    // An award box taken (its id, or 0 for all): confirmed with the id asked.
    void onTakeBox(Session& session, int32_t id);
    void onAwardBoxes(Session& session);
    AwardBoxes& awardBoxesOf(const Session& session);
    void onEmblemStrong(Session& session, int32_t worldId);
    // A points exchange: the new purse (2500), then the items made or changed (1200).
    void onPointChange(Session& session, const Socket::itemCmd::CCMD1230& request);
    // The activity chests (602) are each role's for the run, first copied from the data's answer;
    // a claim (603) of a chest the day's mission points (601) reach marks it claimed and sends them again.
    void onActivityChests(Session& session, const Socket::activeReward::CCMD602& request);
    void onChestClaim(Session& session, const Socket::activeReward::CCMD603& request);
    // The recharge tiers' progress (4102, a bare type) is each role's for the run, first copied
    // from the data's answers; a claim (4103) of a waiting level takes it off and sends the type's progress.
    void onRunningReward(Session& session, int32_t type);
    void onRunningClaim(Session& session, const Socket::welfareCmd::CCMD4103& request);
    RechargeRewards& rechargeOf(const Session& session);
    // The role's recharge total: its VIP standing's (500).
    int64_t rechargeTotalOf(const Session& session);
    void onFirstRecharge(Session& session);
    // Pays `times` the contents of gift pack `pack` as its contents answer (1298) of `kind`
    // lists them, showing the purse and the bag; false when the pack lists none.
    bool payPackContents(Session& session, int32_t pack, int32_t kind, int32_t times);
    static constexpr int32_t FIRST_RECHARGE = 4203, HERO_CONTENT = 2;
    // The investment state (4700) is the role's (`Investments`); a buy (4701) takes the plan's price,
    // a claim (4702) pays the reward once; both answer with the state, a refusal with 9002.
    void onInvestState(Session& session, const Socket::investPlan::CCMD4700& request);
    void onInvestBuy(Session& session, const Socket::investPlan::CCMD4701& request);
    void onInvestClaim(Session& session, const Socket::investPlan::CCMD4702& request);
    Investments& investmentsOf(const Session& session);
    // The main-line tasks (`Tasks`): the list (1703) is the role's, first the data's; a hand-in
    // (1701) of a complete task pays its row into the purse and accepts the next; else 9002 9923.
    void onTaskList(Session& session, const Socket::taskCmd::CCMD1703& request);
    void onTaskHandIn(Session& session, const Socket::taskCmd::CCMD1701& request);
    Tasks& tasksOf(const Session& session);
    // One more of a main-line task's target (Tasks::count), its progress pushed as 1705.
    void countTask(Session& session, int32_t targetType, int32_t targetId = 0);
    // One more completion of the day's missions of an action (a fight won, an arena
    // fight, ...): call it where the action succeeds; the next 601 shows it.
    void countDaily(Session& session, DailyAction action, int32_t times = 1);
    DailyMissions& dailyOf(const Session& session);
    void onDailyMissions(Session& session, const Socket::activeReward::CCMD601& request);
    // The achievements (2900) and a claim (2902, an Int8 id) from the role's state (`Achievements`).
    void onAchievements(Session& session);
    void onAchievementClaim(Session& session, int32_t id);
    Achievements& achievementsOf(const Session& session);
    // After each request: the achievements whose record changed since the client was told, pushed as 2901.
    void followAchievements(Session& session);
    Achievements::Facts factsOf(const Session& session);
    struct Pay {
        int64_t gold = 0, crystals = 0, diamonds = 0, stamina = 0;
    };
    // Adds to the purse and pushes it (2500) when anything was added.
    void payPurse(Session& session, const Pay& pay);
    // The rewards of the rewarded levels a rise from `from` to `to` passes, into the purse.
    void payLevelRewards(Session& session, int32_t from, int32_t to);
    std::shared_ptr<Socket::activeReward::SCMD602> chestsOf(const Session& session);
    Emblems& emblemsOf(const Session& session);
    // The skill offers (SkillOffers.h): the state 1530, refreshes 1531 and 1532 (a bare
    // 8-bit flag), learning 1533 and 1534 (a bare hero id).
    std::shared_ptr<Socket::yinglingCmd::SCMD1530> skillOffersOf(const Session& session);
    void onSkillOffers(Session& session);
    void onUltimateRefresh(Session& session, int32_t flag);
    void onLeaderRefresh(Session& session, int32_t flag);
    void onUltimateLearn(Session& session, int32_t hero);
    void onLeaderLearn(Session& session, int32_t hero);
    void refreshSkill(Session& session, SkillOffers::Kind kind);
    void learnSkill(Session& session, SkillOffers::Kind kind, int32_t hero);
    // The role's fairy draws for the run (FairyDraws.h): the position (4500) and a draw (4501)
    // answered with the new purse, the drawn fairies in a 1200, the results and the new position.
    FairyDraws& fairyDrawsOf(const Session& session);
    void onFairyPos(Session& session);
    void onFairyDraw(Session& session, const Socket::fairyCmd::CCMD4501& request);
    // Emblems worn, taken off, sold and marked seen: the changed items (1200) or
    // the sold ones (1202). Items that are not the role's emblems get no answer here.
    void onItemPutOn(Session& session, const Socket::itemCmd::CCMD1203& request);
    void onItemTakeOff(Session& session, const Socket::itemCmd::CCMD1205& request);
    void onItemSell(Session& session, const Socket::itemCmd::CCMD1204& request);
    void onItemState(Session& session, const Socket::itemCmd::CCMD1214& request);
    bool ownsHero(const Session& session, uint32_t heroId);
    // The account's bag (Bag.h) and the whole-bag answer (1200) made from it.
    Bag& bagOf(const Session& session);
    void onBag(Session& session, const Socket::itemCmd::CCMD1200& request);
    // A gear change of a hero moves its stats by what the items it wears add, as the
    // client moved them; the changed record (1501) is sent so both stay alike.
    struct Worn {
        int64_t att = 0, def = 0, hp = 0;
    };
    Worn wornBy(const Session& session, uint32_t heroId);
    void followGear(Session& session, uint32_t heroId, const Worn& before);
    // A summon (Summons.h): the price off the purse, the heroes and items it brings
    // into the roster and the bag, answered with the purse, the new stats, the
    // roster, the bag change and the result.
    void onSummon(Session& session, const Socket::yinglingCmd::CCMD1514& request);
    Summons& summonsOf(const Session& session);
    // A hero of the definition joins the account's roster and stats; its stats record.
    std::shared_ptr<Socket::yinglingCmd::SCMD1501Info> newHero(Session& session, int32_t definition);
    // The account's free summons (FreeSummons.h): first the data's 1526 and 1528, a role made here's all ready.
    FreeSummons& freeSummonsOf(const Session& session);
    void onFreeSummonTimes(Session& session);
    void onFreeSummonCounts(Session& session);
    // The mystery shop (MysteryShop.h): the list (1231) and a purchase (1232), answered
    // with the purse, the bag change and the data's 1232 answer.
    MysteryShop& shopOf(const Session& session);
    std::shared_ptr<Socket::smshop::SCMD1231> offeredGoods(const Session& session);
    void onShopList(Session& session, const Socket::smshop::CCMD1231& request);
    // A refresh (MysteryShop.h) answered with the new purse and the new good (1234).
    void onShopRefresh(Session& session, int32_t sid);
    void onShopBuy(Session& session, const Socket::smshop::CCMD1232& request);
    // The discount market (MarketGoods.h): the account's counters, and a purchase answered
    // with the purse, the bag change, the price (1211) and the counters.
    MarketGoods& marketOf(const Session& session);
    void onMarketCounters(Session& session);
    void onMarketBuy(Session& session, const Socket::itemCmd::CCMD1211& request);
    // Items given to the account: the currency items into the purse, the rest into the
    // bag; the bag records made or changed, to send.
    std::vector<std::shared_ptr<Socket::itemCmd::SCMDItemBase>> grant(Session& session, int32_t item, int32_t count);
    // Grants them and shows the change: the purse (2500) for a currency, else the bag change (1200).
    void grantAndShow(Session& session, int32_t item, int32_t count);
    // The bag change of items taken: the emptied records (1202), then the stacks left smaller (1200).
    void sendTaken(Session& session, const Bag::Taken& taken);
    // The VIP gift packs (VipPacks.h): the list and a purchase, answered with the purse,
    // the bag change, the VIP state and the packs.
    VipPacks& vipPacksOf(const Session& session);
    void onVipPacks(Session& session);
    // The account's VIP standing (VipState.h); null without the data's.
    std::shared_ptr<Socket::vipCmd::SCMD500> vipStateOf(const Session& session);
    void onVipState(Session& session);
    void onVipBuy(Session& session, int32_t level);
    void sendEmblemChange(Session& session, int32_t request, const std::string& what, const Emblems::Change& change);
    // A fairy fed (FairyFeeding.h): the eaten fairies go (1202), the fed one is sent again (1200).
    void onFairyFeed(Session& session, const Socket::fairyCmd::CCMD4502& request);
    // The role's cave for the run (Cave.h).
    void onCaveState(Session& session);
    void onCaveAct(Session& session, const Socket::caveCmd::CCMD5202& request);
    void onCaveToggle(Session& session);
    void onCaveReset(Session& session);
    void onCaveDrop(Session& session, int32_t event);
    void onCavePrice(Session& session);
    void onCaveRevive(Session& session);
    void answerCave(Session& session, const std::function<Cave::Frames(Cave&, std::string& note)>& act);
    Cave& caveOf(const Session& session);
    // The walk of the data (2000) pushed on a scene's entry, for fights that ask for none.
    // `battleOnly`: the walk keeps its first battle alone (a fight against one player).
    void pushWalk(Session& session, int32_t copy, const std::string& what, bool battleOnly = false);
    // The arena (Arena.h): standing, rivals, ranking, records, challenges, clearing the cool-down.
    Arena& arenaOf(const Session& session);
    // The role's arena with its own row as the role now is: its server, power, level and name;
    // the rows of the other roles of this server as theirs are.
    Arena& arenaFor(Session& session);
    // The role's row of the arena as its state shows it (nothing without a role).
    Arena::Self arenaRowOf(Session& role);
    void onArenaStanding(Session& session, const Socket::arena::CCMD5100& request);
    void onArenaRivals(Session& session, const Socket::arena::CCMD5101& request);
    void onArenaRanking(Session& session, const Socket::arena::CCMD5102& request);
    void onArenaServers(Session& session, const Socket::arena::CCMD5103& request);
    void onArenaRecords(Session& session, const Socket::arena::CCMD5104& request);
    void onArenaChallenge(Session& session, const Socket::arena::CCMD5105& request);
    // A cheer, counted by the role's arena; its award (the data's 5106 items) is paid.
    void onArenaCheer(Session& session, const Socket::arena::CCMD5106& request);
    void onArenaClear(Session& session, const Socket::arena::CCMD5108& request);
    void fightArena(Session& session, int32_t copy);
    // The attack bosses (BossAttack.h): cool-down, list, appearance, fight, result, clearing.
    BossAttack& bossAttackOf(const Session& session);
    void onBossCooldown(Session& session, int32_t);
    void onBossList(Session& session, int32_t);
    void onBossCount(Session& session, int32_t);
    void onBossShown(Session& session, int32_t boss);
    void onBossFight(Session& session, int32_t boss);
    void onBossResult(Session& session, int32_t boss);
    void onBossClear(Session& session, int32_t);
    // The towers (Tower.h): the gem tower, the emblem tower's floor and reset, the automatic run.
    Tower& towerOf(const Session& session);
    // The hero hall (HeroHall.h): its counters (4900), enemies (4901) and a paid
    // refresh (4902), each answered from the role's hall.
    HeroHall& heroHallOf(const Session& session);
    void onHallState(Session& session);
    void onHallInfo(Session& session);
    void onHallRefresh(Session& session, const Socket::ylhouse::CCMD4902& request);
    // Takes a granted action's price from the purse and pushes it (2500).
    void payGrant(Session& session, int64_t crystals, int64_t diamonds);
    void onGemState(Session& session);
    void onGemChallenge(Session& session, const Socket::gemcopyCmd::CCMD2301& request);
    void onGemReset(Session& session);
    void onFloorState(Session& session, int32_t);
    void onFloorReset(Session& session, int32_t);
    // The emblem tower's points exchange (Tower::exchange): the goods, then the points left.
    void onPointsExchange(Session& session, const Socket::hzcopyCmd::CCMD2802& request);
    void onAutoRun(Session& session);
    void onAutoStart(Session& session, int32_t start);
    void onAutoTake(Session& session);
    // A result of a tower's scene (2003).
    void followTower(Session& session, int32_t copy, bool walked, bool won);
    // The world boss (WorldBoss.h): boss, fight, result, score, ranking, cool-down, clearing.
    WorldBoss& worldBossOf(const Session& session);
    // The role's row of the world boss ranking as its state shows it.
    WorldBoss::Self bossRowOf(const Session& role) const;
    void onWorldBoss(Session& session);
    void onWorldBossFight(Session& session, int32_t boss);
    void onWorldBossResult(Session& session, int32_t boss);
    void onWorldBossScore(Session& session, int32_t);
    void onWorldBossRanking(Session& session, int32_t);
    void onWorldBossCooldown(Session& session, int32_t);
    void onWorldBossClear(Session& session, int32_t);
    // A revenge: the data's fight when granted and a rob is left, else refusal 117 (Plunder.h).
    void onRevenge(Session& session, int32_t reportId);
    void onRob(Session& session, int32_t accountId);
    // The result of the fight answered last (PlunderRobs); a win's loot goes into the
    // purse, the role's experience and the bag. Another report id: refusal 117.
    void onPlunderResult(Session& session, int32_t reportId);
    // The data's fight of a rob or revenge (1902) as the role's robs grant it; its scene's entry then pushes the steps.
    void answerFight(Session& session, int32_t request, int32_t target, int32_t revengeOf);
    void onRobInfo(Session& session, int32_t kind);
    void onRobBuy(Session& session);
    void onPlunderReports(Session& session);
    void onPlunderWeek(Session& session);
    void onPlunderRead(Session& session, int32_t);
    PlunderRobs& plunderRobsOf(const Session& session);
    void onProbe(Session& session);
    void onLineUp(Session& session, const Socket::yinglingCmd::CCMD1515& request);
    void onCaptain(Session& session, const Socket::yinglingCmd::CCMD1521& request);
    void onChoosePreset(Session& session, const Socket::yinglingCmd::CCMD1563& request);
    void onBattleInfo(Session& session, const Socket::minorFightCmd::CCMD2100& request);
    // The battles of the session's walk, built from the role's line-up (Fights.h).
    Fights& fightsOf(Session& session);
    std::vector<Fights::Hero> attackersOf(const Session& session);
    void onHandTurn(Session& session, const Socket::minorFightCmd::CCMD2101& request);
    // Another player's heroes (1540, a role id): a role of this server shows its own, others the data's.
    void onPlayerHeroes(Session& session, int32_t roleId);
    // The hero list answer and the stats asks come from the account's own heroes.
    void onHeroList(Session& session, const Socket::yinglingCmd::CCMD1500& request);
    void onHeroStats(Session& session, const Socket::yinglingCmd::CCMD1501& request);
    // The combat power (CombatPower.h) answers 1522, and follows every hero list or
    // stats change the client is told of once it has asked.
    void onCombatPower(Session& session, const Socket::yinglingCmd::CCMD1522& request);
    // An equipment composition (1216): the recipe's materials leave the bag and its item joins it.
    void onEquipCompose(Session& session, const Socket::itemCmd::CCMD1216& request);
    // A treasure strengthened (1241) or washed (1242) (Treasures.h): the purse, the bag change, then 1222.
    void onTreasureStrengthen(Session& session, const Socket::itemCmd::CCMD1241& request);
    void onTreasureWash(Session& session, const Socket::itemCmd::CCMD1242& request);
    void answerTreasure(Session& session, const Treasures::Change& change, const std::string& what);
    void followPower(Session& session);
    void tellPower(Session& session);
    // The account's heroes' stats for this run: the data's, or for a role created
    // here those of the heroes it starts with.
    std::shared_ptr<Socket::yinglingCmd::SCMD1501> statsOf(const Session& session);
    // The dungeon answers that carry the role's exploration (Exploration.h).
    void onCopyList(Session& session);
    void onCopyEntry(Session& session, int32_t copy);
    void onWalk(Session& session, const Socket::minorFightCmd::CCMD20000& walk);
    void onCopyResult(Session& session, const Socket::minorFightCmd::CCMD2003& request);
    // A run's result (`given`: it follows a walk of its dungeon; else it shows nothing won) puts its gold,
    // crystals and diamonds into the purse and its experience into the role's levels (their stamina too);
    // the result shows the role's level and experience after it. Gives the level before.
    int32_t awardRun(Session& session, Socket::minorFightCmd::SCMD2003& result, bool given);
    // A tower scene's result: its stage's or floor's prize in place of the data's.
    void payTower(Session& session, Socket::minorFightCmd::SCMD2003& result, int32_t copy, bool walked);
    // After an award: the purse (2500), the role's level (103) and, for a rewarded level reached, its notice.
    void followRole(Session& session, int32_t levelBefore);
    // Opens the chapter dungeons a role's new level reaches, each told as a list of one.
    void openDungeons(Session& session, int32_t level);
    void onCopyAward(Session& session, int32_t copy);
    // A sweep (2009) of a fully explored dungeon: its stamina times the count taken, the data's result
    // awards times the count given, answered with the new purse and a sweep result (2003).
    void onSweep(Session& session, const Socket::bosstest::CCMD2009& request);
    Exploration& explorationOf(const Session& session);
    void onLevelUp(Session& session, const Socket::yinglingCmd::CCMD1511& request);
    void onBreakthrough(Session& session, const Socket::yinglingCmd::CCMD1517& request);
    void onJobChange(Session& session, const Socket::yinglingCmd::CCMD1564& request);
    // The summon event's rankings and their rewards (CallRanks.h).
    void onCallRank(Session& session, const Socket::rankCmd::CCMD1306& request);
    // The hero (1304) and fight-point (1305) rankings with the role at its true place (Rankings).
    void onPersonRanking(Session& session, int32_t page);
    void onGuildRanking(Session& session, int32_t page);
    void onHeroRanking(Session& session, int32_t page);
    void onPowerRanking(Session& session, int32_t page);
    void onOwnTitles(Session& session, const Socket::title::CCMD4800& request);
    void onTitleHolders(Session& session, const Socket::title::CCMD4803& request);
    // The rankings as the session's role sees them (Rankings.h); null where the data serves none.
    bool hasRole(Session& session);
    void forEachRole(Session& session, const std::function<void(Session&)>& each);
    RankedRole rankedRole(Session& session);
    std::shared_ptr<Socket::rankCmd::SCMD1302> personRanking(Session& session);
    std::shared_ptr<Socket::rankCmd::SCMD1303> guildRanking(Session& session);
    // The role's guild list and record take the guild ranking's figures.
    void rankGuilds(Session& session);
    std::shared_ptr<Socket::rankCmd::SCMD1304> heroRanking(Session& session);
    std::shared_ptr<Socket::rankCmd::SCMD1305> powerRanking(Session& session);
    std::shared_ptr<Socket::title::SCMD4803> titleHolders(Session& session);
    void onCallReward(Session& session, const Socket::rankCmd::CCMD1310& request);
    void onCompose(Session& session, const Socket::yinglingCmd::CCMD1520& request);
    void onDeliver(Session& session, const Socket::yinglingCmd::CCMD1541& request);
    // The bonds window's swap and the details window's lock (HeroSwap.h).
    void onHeroSwap(Session& session, const Socket::yinglingCmd::CCMD1535& request);
    void onHeroLock(Session& session, const Socket::yinglingCmd::CCMD1548& request);
    void onHeroDecompose(Session& session, const Socket::yinglingCmd::CCMD1523& request);
    // The gems of the role's heroes and bag (Gems.h): inlay, removal, and composition (other items' 1215: the data).
    void onGemInlay(Session& session, const Socket::yinglingCmd::CCMD1524& request);
    void onGemRemove(Session& session, const Socket::yinglingCmd::CCMD1525& request);
    void onCompose1215(Session& session, const Socket::itemCmd::CCMD1215& request);
    void answerGems(Session& session, const Gems::Change& change, uint32_t heroId, const std::string& what);
    // The role's village for the run (Village.h).
    void onVillageBuildings(Session& session);
    void onVillageMines(Session& session, int32_t mine);
    void onVillageTools(Session& session);
    void onVillageLimit(Session& session);
    // The building squads of the role's VIP level now.
    Village::Squads squadsOf(const Session& session);
    // The definitions of the heroes the role holds (a crew names its heroes by them).
    std::set<int32_t> heroDefinitionsOf(const Session& session);
    void onVillageUseTool(Session& session, const Socket::villageCmd::CCMD5031& request);
    void onVillageStartBuild(Session& session, const Socket::villageCmd::CCMD5022& request);
    void onVillageMove(Session& session, const Socket::villageCmd::CCMD5026& request);
    void onVillageAddMiner(Session& session, const Socket::villageCmd::CCMD5001& request);
    void onVillageSubMiner(Session& session, const Socket::villageCmd::CCMD5002& request);
    void onVillageUpgrade(Session& session, int32_t building);
    void onVillageDemolish(Session& session, int32_t building);
    void onVillageFinishBuilding(Session& session, int32_t building);
    void onVillageReadNew(Session& session, const Socket::villageCmd::CCMD5029& request);
    void onVillageTakeAward(Session& session, int32_t mine);
    void onVillageFinishMine(Session& session, int32_t mine);
    // Runs a change of the role's village (after the login check), sends its answer and logs its note.
    using VillageAct = std::function<std::vector<std::vector<uint8_t>>(Village&, Village::Wallet&, std::string& note)>;
    void answerVillage(Session& session, const VillageAct& act);
    Village& villageOf(const Session& session);
    // The role's guild for the run (Guild.h).
    void onGuildState(Session& session);
    void onGuildInfo(Session& session);
    void onGuildSearch(Session& session, const Socket::guildCmd::CCMD1120& request);
    void onGuildJoin(Session& session, const Socket::guildCmd::CCMD1121& request);
    void onGuildFound(Session& session, const Socket::guildCmd::CCMD1134& request);
    void onGuildLeave(Session& session, const Socket::guildCmd::CCMD1135& request);
    void onGuildDonate(Session& session, const Socket::guildCmd::CCMD1150& request);
    void onGuildShop(Session& session, const Socket::guildCmd::CCMD1151& request);
    void onGuildBuy(Session& session, const Socket::guildCmd::CCMD1152& request);
    void onGuildNotice(Session& session, const Socket::guildCmd::CCMD1154& request);
    void onGuildNotices(Session& session, const Socket::guildCmd::CCMD1155& request);
    void onGuildRename(Session& session, const Socket::guildCmd::CCMD1165& request);
    Guild& guildOf(const Session& session);
    // The guild founded by a role of this server with that id (its founder's); null for any other.
    Guild* hostOf(int32_t guildId);
    // Where the chat lines, donation notices and record of `own`'s guild are kept: the founder's guild for a
    // member of a guild founded here, else `own`. `changing`: the founder's account is marked changed.
    Guild& hallOf(Guild& own, bool changing);
    // The account whose guild record `host` is (empty for none).
    std::string founderOf(const Guild& host) const;
    // The frames to every other role of this server in the guild `guildId` that is online.
    void toOtherMembers(int32_t guildId, const std::string& account, const Guild::Frames& frames);
    // The role of the account as its guild lines and member row show it.
    Guild::Speaker speakerOf(const std::string& account) const;
    // The account whose role has that id; empty for none.
    std::string accountOfRole(int32_t roleId) const;
    // Sends to every open connection of that account.
    void sendToAccount(const std::string& account, const std::vector<uint8_t>& frame);
    // The guild's member list (1301): a founded guild's from its founder, the role's own, else the data's.
    void onGuildMembers(Session& session, const Socket::rankCmd::CCMD1301& request);
    // Sends the frames of a guild answer, logging its note.
    void onGuildSay(Session& session, const std::string& text);
    void onGuildChat(Session& session, int32_t);
    // Join applications accepted (1122) or rejected (1125), by account id.
    void onGuildAccept(Session& session, const std::vector<int32_t>& accounts);
    void onGuildReject(Session& session, const std::vector<int32_t>& accounts);
    // The world chat (WorldChat.h): the history, and a posted line pushed to every role logged in.
    void onWorldChat(Session& session);
    void onWorldSay(Session& session, const Socket::chatCmd::CCMD4402& request);
    // The role's lucky draw (LuckyDraw.h): its state, a run paid from the purse, the award taken into it.
    LuckyDraw& luckyDrawOf(const Session& session);
    void onLuckyState(Session& session, int32_t pool);
    void onLuckyRun(Session& session, const Socket::welfareCmd::CCMD4016& request);
    void onLuckyTake(Session& session, int32_t pool);
    // The role's daily sign-in (SignIn.h): its state, and a day's claim paid into the purse and the bag.
    SignIn& signInOf(const Session& session);
    // The role's consecutive-login cards (LoginCards.h): the state, and a draw paid into the account.
    LoginCards& loginCardsOf(const Session& session);
    void onLoginCards(Session& session);
    // The summon luck meter (1527): the data's full value, filled by the role's summons
    // (from the data's value for a listed role, from none for a role made here).
    std::shared_ptr<Socket::yinglingCmd::SCMD1527> luckOf(const Session& session);
    void onLuckMeter(Session& session);
    void onLoginCardDraw(Session& session);
    void onSignInState(Session& session, int32_t);
    void onSignInClaim(Session& session, int32_t day);
    // The role's welfare rewards (WelfareRewards.h): the lists, and claims paid into the purse and the bag.
    WelfareRewards& welfareRewardsOf(const Session& session);
    void onWelfareRewards(Session& session);
    void onWelfareRewardClaim(Session& session, int32_t id);
    void onWelfareGoals(Session& session, int32_t);
    void onWelfareGoalClaim(Session& session, int32_t id);
    // A code (4011) redeemed once, and the day's stamina meal (4012, 4013).
    void onWelfareCode(Session& session, const Socket::welfareCmd::CCMD4011& request);
    void onWelfareMeal(Session& session);
    void onWelfareMealTake(Session& session);
    void onSchedule(Session& session);
    // The seconds the session's role has been in the game (0 before its role data).
    int64_t onlineSecondsOf(const Session& session) const;
    // Pays welfare goods into the purse and the bag, each change told once.
    void payWelfare(Session& session, const WelfareRewardTables::Goods& goods);
    void answerGuild(Session& session, const Guild::Frames& frames, const std::string& note);
    void onInviteData(Session& session);
    void onInviteCode(Session& session, const Socket::loginCmd::CCMD108& request);
    void onInviteClaim(Session& session, const Socket::loginCmd::CCMD109& request);
    // The role whose invitation code that is; empty for none.
    std::string accountOfInviteCode(const std::string& code);
    void onShareReport(Session& session, const Socket::welfareCmd::CCMD4205& request);
    // The data's contents answer of the asked item and kind; without one, as any request without an answer.
    void onBagContents(Session& session, const Socket::itemCmd::CCMD1298& request);
    // Null (answered 9002) without a role.
    Invitations* invitationsOf(Session& session);
    // The role's friends and mailbox for the run (Friends.h, Mailbox.h); null
    // (answered 9002) before the login.
    Friends* friendsOf(Session& session);
    Mailbox* mailboxOf(Session& session);
    // The role's ranking race for the run (RankRace.h); null (answered 9002) before the login.
    RankRace* rankRaceOf(Session& session);
    void onRaceTab(Session& session, const Socket::chongbangCmd::CCMD4600& request);
    void onRaceCount(Session& session);
    void onRaceClaim(Session& session, const Socket::chongbangCmd::CCMD4602& request);
    void onFriendList(Session& session, int32_t);
    void onFriendCard(Session& session, int32_t roleId);
    void onFriendBlack(Session& session, int32_t roleId);
    void onFriendRemove(Session& session, int32_t roleId);
    void onFriendSearch(Session& session, const std::string& text);
    void onFriendGive(Session& session, int32_t roleId);
    void onFriendTake(Session& session, int32_t roleId);
    void onFriendGifts(Session& session);
    void onMailList(Session& session, const Socket::mailCmd::CCMD1400& request);
    void onMailRead(Session& session, int32_t mailId);
    void onMailDelete(Session& session, int32_t mailId);
    void onMailUnread(Session& session);
    void onDeveloperCommand(Session& session, const Socket::gmCmd::CCMD2801& request);
    // Sends the frames of an answer, logging its note.
    void answerWith(Session& session, const std::vector<std::vector<uint8_t>>& frames, const std::string& note);
    // The new role's answer to a request, for a role created here; null otherwise.
    const ReplyFrames* newRoleAnswer(const Session& session, int32_t id) const;
    // The account's heroes for this run, first copied from the hero list answer
    // (the new role's, for a role created here).
    std::shared_ptr<Socket::yinglingCmd::SCMD1500> lineUpOf(const Session& session);
    // The account's currencies for this run, first copied from the currencies answer
    // (the new role's, for a role created here); null without one.
    std::shared_ptr<Socket::economyCmd::SCMD2500> purseOf(const Session& session);
    void onCurrencies(Session& session);
    void onCodexList(Session& session);
    // The terms of a stamina purchase follow the role's purse and the purchases its VIP
    // standing (500) allows, the price and amount being the data's (2502); a purchase
    // the terms allow takes the diamonds, gives the stamina and shows the new purse.
    void onStaminaTerms(Session& session);
    // The boss trial's state is the data's, its stamina figure the role's stamina now.
    void onBossTrial(Session& session);
    void onBossTrialFirst(Session& session);
    void sendBossTrial(Session& session, int32_t id);
    BossTrial& bossTrialOf(const Session& session);
    // A trial fight's result counts its try and sends the new counters (2007).
    void followTrial(Session& session, int32_t copy);
    // A run of a trial boss's dungeon opens that boss (2006).
    void openTrialBoss(Session& session, int32_t copy);
    // The level limit the role meets next (2011); none once it reached every dungeon's level.
    void onCopyLimit(Session& session);
    // The runs left of the counted dungeons (2013): a result or a sweep takes runs, none left
    // refuses with 2006, a purchase (2014) pays the data's price in diamonds for its runs.
    void onCopyRuns(Session& session);
    void onBuyRuns(Session& session, int32_t copy);
    void sendRuns(Session& session);
    // False (and the refusal sent) when a counted dungeon has fewer runs left than `count`.
    bool runsCover(Session& session, int32_t copy, int32_t count);
    int32_t standardRuns(const Session& session) const;
    void onStaminaBuy(Session& session);
    // Before each request of a role: on a new day its daily counters come back.
    void renewDay(Session& session);
    std::shared_ptr<Socket::economyCmd::SCMD2502> staminaTerms(const Session& session);
    // A walk takes the dungeon's stamina before the walk's answer and shows the new figure.
    // The stamina taken, or -1 when the stamina does not cover it: the walk is refused.
    int32_t chargeRun(Session& session, const Socket::minorFightCmd::CCMD20000& walk);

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
    std::vector<std::string> mBugReports;
    CallRanks mCallRanks;
    Plunder mPlunder;
    std::map<std::string, std::unique_ptr<Arena>> mArenas;
    std::map<std::string, std::unique_ptr<PlunderRobs>> mPlunderRobs;
    std::map<std::string, std::unique_ptr<BossAttack>> mBossAttacks;
    std::map<std::string, std::unique_ptr<Tower>> mTowers;
    std::map<std::string, std::unique_ptr<HeroHall>> mHeroHalls;
    std::map<std::string, std::unique_ptr<WorldBoss>> mWorldBosses;
    std::map<std::string, Codex> mCodex;  // per account, for the run
    std::map<std::string, std::shared_ptr<Socket::yinglingCmd::SCMD1500>> mLineUps;
    std::map<std::string, std::shared_ptr<Socket::yinglingCmd::SCMD1501>> mStats;
    std::map<std::string, std::unique_ptr<Exploration>> mExplorations;
    std::map<std::string, std::unique_ptr<Village>> mVillages;
    std::map<std::string, std::unique_ptr<Emblems>> mEmblems;
    std::map<std::string, std::shared_ptr<Socket::yinglingCmd::SCMD1530>> mSkillOffers;
    std::map<std::string, std::unique_ptr<FairyDraws>> mFairyDraws;
    std::map<std::string, std::unique_ptr<PointExchange>> mExchanges;
    std::map<std::string, std::unique_ptr<Tasks>> mTasks;
    std::map<std::string, std::unique_ptr<Achievements>> mAchievements;
    std::map<std::string, std::unique_ptr<DailyMissions>> mDaily;
    std::map<std::string, std::shared_ptr<Socket::activeReward::SCMD602>> mChests;
    std::map<std::string, std::unique_ptr<Cave>> mCaves;
    std::map<std::string, std::unique_ptr<RechargeRewards>> mRecharge;
    std::map<std::string, std::unique_ptr<AwardBoxes>> mAwardBoxes;
    std::map<std::string, std::unique_ptr<Investments>> mInvestments;
    std::map<std::string, std::unique_ptr<Guild>> mGuilds;
    WorldChat mWorldChat;
    std::map<std::string, std::unique_ptr<LuckyDraw>> mLuckyDraws;
    std::map<std::string, std::unique_ptr<SignIn>> mSignIns;
    std::map<std::string, std::unique_ptr<LoginCards>> mLoginCards;
    std::map<std::string, std::unique_ptr<WelfareRewards>> mWelfareRewards;
    std::map<std::string, std::unique_ptr<BossTrial>> mBossTrials;
    std::map<std::string, std::unique_ptr<Invitations>> mInvitations;
    std::map<std::string, std::unique_ptr<Friends>> mFriends;
    std::map<std::string, std::unique_ptr<Mailbox>> mMailboxes;
    std::map<std::string, std::unique_ptr<RankRace>> mRankRaces;
    std::map<std::string, std::unique_ptr<Bag>> mBags;
    std::map<std::string, std::unique_ptr<Summons>> mSummons;
    std::map<std::string, std::unique_ptr<FreeSummons>> mFreeSummons;
    std::map<std::string, std::unique_ptr<MysteryShop>> mShops;
    std::map<std::string, std::unique_ptr<VipPacks>> mVipPacks;
    std::map<std::string, std::unique_ptr<MarketGoods>> mMarkets;
    bool mDeveloperMode = false;
    std::vector<std::string> mDeveloperCommands;
    // Share reports (4205) by kind, counted for the run.
    std::map<int32_t, int32_t> mShareReports;
    std::map<std::string, std::shared_ptr<Socket::economyCmd::SCMD2500>> mPurses;
    std::map<std::string, int32_t> mStaminaBought;  // purchases today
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
    void countInvitation(Session& session);
    uint64_t mPayOrders = 0;
    std::deque<std::string> mNewAccounts;  // made here, oldest first
    size_t mNewAccountLimit = MAX_NEW_ACCOUNTS;
    int mPort = 0;
    Log mLog;
    WallClock mWallClock;
};

}  // namespace server::game
