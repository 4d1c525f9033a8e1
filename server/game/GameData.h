#pragma once
// What the game server answers, read once from the data folder's game/ files:
//   accounts.json  {"accounts": [{"account", "token", "userId", "banned"?, "role"?}],
//                   "newRole": {role data fields}, "firstNewUserId": N,
//                   "newRoleAnswers": [{"request": id, "replies": [...]}]}
//   answers.json   {"answers": [{"request": id, "replies": [{"id", "body"?}]}],
//                   "afterRoleData": [{"id", "body"?}],
//                   "pushedBefore": [{"request": id, "replies": [...]}],
//                   "runCosts": [{"copy": id, "power": n}],
//                   "bossAfterCopy": [{"copy": id, "boss": id}],
//                   "caveFightScene": id}
//   world.json     the sample world's other players (SampleWorld.h; none without it)
//   answers/*.json the same form as answers.json, read after it in name order,
//                  and "newRoleAnswers" as in accounts.json; a request answered
//                  in two files is refused
// and the served compose table, whose recipes the star-up answer follows, and
// the served village tool table, whose rows the tool use answer follows.
// Role data and bodies are server messages written as data (MessageData.h).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/loginCmd/SCMD101.h"
#include "platform/runtime/lang/Value.h"
#include "server/game/Achievements.h"
#include "server/game/ArenaTerms.h"
#include "server/game/Bag.h"
#include "server/game/BossTrial.h"
#include "server/game/CallRanks.h"
#include "server/game/Cave.h"
#include "server/game/DungeonAwards.h"
#include "server/game/DungeonLevels.h"
#include "server/game/Emblems.h"
#include "server/game/FairyDraws.h"
#include "server/game/FairyFeeding.h"
#include "server/game/Fights.h"
#include "server/game/Gems.h"
#include "server/game/Guild.h"
#include "server/game/HeroGrowth.h"
#include "server/game/HeroHall.h"
#include "server/game/HeroTables.h"
#include "server/game/Invitations.h"
#include "server/game/LevelRewards.h"
#include "server/game/LoginCards.h"
#include "server/game/LuckyDraw.h"
#include "server/game/MysteryShop.h"
#include "server/game/PlayerCards.h"
#include "server/game/PointExchange.h"
#include "server/game/RoleLevels.h"
#include "server/game/SampleWorld.h"
#include "server/game/SignIn.h"
#include "server/game/SkillOffers.h"
#include "server/game/StaminaPurchase.h"
#include "server/game/Tasks.h"
#include "server/game/Tower.h"
#include "server/game/Treasures.h"
#include "server/game/Village.h"
#include "server/game/VipState.h"
#include "server/game/WelfareRewards.h"
#include "server/game/WorldBoss.h"

namespace Socket::yinglingCmd {
class SCMD1500;
class SCMD1501;
}
namespace Socket::minorFightCmd {
class SCMD2001;
class SCMD2100;
}
namespace Socket::economyCmd {
class SCMD2500;
}

namespace Socket::villageCmd {
class SCMD5000;
class SCMD5020;
class SCMD5030;
}  // namespace Socket::villageCmd

namespace pugi {
class xml_document;
}

namespace server::game {

struct AccountData {
    std::string token;
    // The hero chosen as the role was created here (its definition id; 0: none).
    int32_t startingHero = 0;
    int32_t userId = 0;
    bool banned = false;
    // The role was created on this server during the run: it gets the new role's answers.
    bool createdHere = false;
    std::shared_ptr<Socket::loginCmd::SCMD101> role;  // null: no role yet
};

// One reply of the data: its frame, or, for a reply with times relative to the
// server's clock (MessageData.h), what it is made from at each answer.
struct ReplyFrame {
    std::vector<uint8_t> bytes;
    int32_t id = 0;
    runtime::Value timedBody;
    // The message of an untimed reply, for answers the server fills in per role.
    std::shared_ptr<const Socket::Message> message = {};
    bool timed() const { return !timedBody.isUndefined(); }
    // The frame to send when the clock reads `now`.
    std::vector<uint8_t> at(uint32_t now) const;
};
using ReplyFrames = std::vector<ReplyFrame>;

// Reads a served XML table into `doc`; false without the file. Throws
// std::runtime_error naming the file when it is too large or not XML.
bool readServedTable(const std::string& path, pugi::xml_document& doc);
// The served system values ("sys.xml": rows of `id` and `value`), each value
// read as a whole number; empty without the file. Throws as readServedTable.
std::map<int32_t, int32_t> readSystemValues(const std::string& dataFolder);
// The system value `id` of `values`, or `otherwise` where it has none.
int32_t systemValue(const std::map<int32_t, int32_t>& values, int32_t id, int32_t otherwise = 0);
// Calls `each` with every row of a served binary table of rows by id (the item
// table); nothing without the file. Throws std::runtime_error naming the file
// when it is too large or holds no rows by id.
void forEachServedRow(const std::string& path, const std::function<void(const runtime::Value& row)>& each);

struct GameData {
    static constexpr const char* FOLDER = "game";
    static constexpr const char* ACCOUNTS_FILE = "accounts.json";
    static constexpr const char* ANSWERS_FILE = "answers.json";
    static constexpr const char* ANSWERS_FOLDER = "answers";
    // The served item table: what kind each item definition is.
    static constexpr const char* ITEM_TABLE = "res/Assets/Config/BIN/LoadJIT/item_main.cfg";
    static constexpr size_t MAX_FILE_BYTES = size_t(1) << 20;

    // Throws std::runtime_error naming the file and what is wrong in it.
    static GameData load(const std::string& dataFolder);

    std::map<std::string, AccountData> accounts;
    // Role data of a role created here, before its name, sex and kind are set.
    std::shared_ptr<Socket::loginCmd::SCMD101> newRole;
    // What a role created here is answered instead of the shared answers (a new
    // role's money, VIP standing and heroes), and its hero list.
    std::map<int32_t, ReplyFrames> newRoleAnswers;
    std::shared_ptr<Socket::yinglingCmd::SCMD1500> newRoleHeroes;
    // Accounts not listed get ids from here on.
    int32_t firstNewUserId = 1000000;
    // Frames answering each request id, in order.
    std::map<int32_t, ReplyFrames> answers;
    // Frames pushed just before the answer to a request id ("pushedBefore": the
    // same form as "answers"; a request may have both, in different files).
    std::map<int32_t, ReplyFrames> pushedBefore;
    // Frames sent after the role data.
    ReplyFrames afterRoleData;
    // The heroes of the hero list answer (1500), where line-up changes start from.
    std::shared_ptr<Socket::yinglingCmd::SCMD1500> heroes;
    // The heroes' stats sent with the hero list (1501), shared and a new role's: the
    // new role's hold one record for each hero it may start with.
    std::shared_ptr<Socket::yinglingCmd::SCMD1501> heroStats;
    std::shared_ptr<Socket::yinglingCmd::SCMD1501> newRoleHeroStats;
    // The dungeon list (2001), where each role's exploration starts from.
    std::shared_ptr<Socket::minorFightCmd::SCMD2001> copyList;
    // Star-up recipes, transfer costs and the job change's price (HeroGrowth.h).
    GrowthTables growthTables;
    // The battle records among the answers (2100), which battle requests choose from.
    std::vector<std::shared_ptr<Socket::minorFightCmd::SCMD2100>> battles;
    // The village's buildings (5020) and expeditions (5000) among the answers,
    // where each role's village for the run starts from (empty without them).
    std::shared_ptr<Socket::villageCmd::SCMD5020> villageBuildings;
    std::shared_ptr<Socket::villageCmd::SCMD5000> villageMines;
    // The wood effects (5030) each role's village starts from, and the served village
    // tables (the tools of res/Assets/Config/LoadJIT/village_tool.xml; none without the files).
    std::shared_ptr<Socket::villageCmd::SCMD5030> villageEffects;
    Village::Tables villageTables;
    // The gems of the served item table and their holes (res/Assets/Config/LoadJIT/gem_hole.xml).
    GemTables gemTables;
    TreasureTables treasureTables;
    static constexpr const char* VILLAGE_TOOL_TABLE = "res/Assets/Config/LoadJIT/village_tool.xml";
    // Donation gains and goods prices of the served guild tables.
    GuildTables guildTables;
    // The served hero tables: stats at a level, summon prices, the roster's cap.
    HeroTables heroTables;
    // The served item table: stacking and what worn items add.
    ItemTable itemTable;
    // The skills' cool-down turns a hand fight's records carry (Fights.h).
    SkillTurns skillTurns;
    // The dungeons the boss trial fights in (BossTrial.h).
    TrialTable trialTable;
    // The arena's prices (Arena.h).
    ArenaTerms arenaTerms;
    std::vector<CallRanks::Band> callBands;  // the summon event's rewards
    // The towers' tables (Tower.h) and the world boss's clearing price (WorldBoss.h).
    TowerTables towerTables;
    HeroHallTables heroHallTables;  // the hero hall's enemies and prices (HeroHall.h)
    int32_t worldBossClearPrice = 0;
    std::vector<WorldBoss::Award> worldBossAwards;
    DungeonLevels dungeonLevels;
    DungeonAwards dungeonAwards;  // what a chapter dungeon's won run gives
    // The VIP levels' privileges (VipState.h).
    VipTable vipTable;
    // The stamina a purchase gives (StaminaPurchase.h); 0: the terms' own.
    int32_t staminaPerPurchase = 0;
    // The lucky draw's ticket item (LuckyDraw.h); 0: none.
    int32_t luckyTicket = 0;
    // The served emblem tables the strengthening answer follows.
    EmblemTables emblemTables;
    // The served fairy level and item tables the feeding follows.
    FairyTables fairyTables;
    // The served fairy cost table the draws follow.
    FairyCosts fairyCosts;
    // The served points-exchange offers and the item table's stacking the exchange answer follows.
    PointOffers pointOffers;
    // The rewarded levels of the served level reward table (LevelRewards::TABLE).
    LevelRewards levelRewards;
    // The achievements' levels, the main-line tasks and the day's missions of the served tables.
    Achievements::Table achievements;
    TaskTable tasks;
    DailyMissions::Table dailyMissions;
    // The mystery shop's refresh price in diamonds (MysteryShop::SYS_REFRESH_PRICE).
    int32_t shopRefreshPrice = 0;
    // The served equipment recipes the composition follows.
    EquipRecipes equipRecipes;
    // The skill offers' refresh prices in diamonds (SkillPrices).
    SkillPrices skillPrices;
    // The role's levels of the served account table (RoleLevels::TABLE).
    RoleLevels roleLevels;
    // The cave's run (5200) and floor (5201) of the 5200 answer, where each
    // role's cave starts from, and the served event table.
    std::shared_ptr<Socket::caveCmd::SCMD5200> caveRun;
    std::shared_ptr<Socket::caveCmd::SCMD5201> caveFloor;
    CaveEvents caveEvents;
    // The dungeon (of type 15) a cave fight is played in ("caveFightScene"; 0:
    // none, a monster is beaten at once), and the cave's key item.
    int32_t caveFightScene = 0;
    int32_t caveKeyItem = 0;
    // The invitation data's body among the answers (107), where each role's
    // invitations for the run start from (every field zero without it).
    runtime::Value invitation;
    InviteTables inviteTables;
    // The days' goods of the sign-in (SignIn.h).
    SignInTable signInTable;
    LoginCardTable loginCardTable;
    // The goals' and rewards' goods of the welfare hall (WelfareRewards.h).
    WelfareRewardTables welfareRewardTables;
    // The players the answers list who are no roles here, for look-ups of them.
    PlayerCards players;
    // The sample world's other players, whom rankings and look-ups are drawn from.
    SampleWorld world;
    // The bodies of the contents answers among the answers (1298) and of the files'
    // "bagContents" lists, which a contents request chooses from by its item and kind.
    std::vector<runtime::Value> bagContents;
    // The currencies answer (2500), shared and a new role's, where each role's
    // purse for the run starts from.
    std::shared_ptr<Socket::economyCmd::SCMD2500> currencies;
    std::shared_ptr<Socket::economyCmd::SCMD2500> newRoleCurrencies;
    // The stamina a run of each dungeon takes as its walk starts ("runCosts":
    // [{"copy": id, "power": n}], the scene table's power; a dungeon not listed costs nothing).
    std::map<int32_t, int32_t> runCosts;
    // The attack boss a dungeon's result names ("bossAfterCopy": [{"copy": id,
    // "boss": id}]; a dungeon not listed names none).
    std::map<int32_t, int32_t> bossAfterCopy;
};

}  // namespace server::game
