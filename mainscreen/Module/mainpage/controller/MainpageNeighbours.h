#pragma once
// What the home page asks of features that come after the main screen in the
// library order (heroes, battle, welfare, shops, guild, ...). Each feature (or
// the app, for features that cannot reach the main screen) installs its
// answers at start-up; an answer not installed is "nothing there": 0, false,
// an empty list, no request sent.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runtime {
class EventDispatcher;
}
namespace engine::display {
class DisplayObject;
}
namespace engine::text {
class TextField;
}

namespace Module::mainpage::controller {

// Counts and flags the page and its buttons read; each is one query of another feature.
enum class MainpageQuery {
    WelfareBoxAwards,     // awards in the welfare reward box
    ActiveRewardCanGet,   // activity-point reward bags that can be claimed
    ActiveRewardAllGot,   // 1 when every activity-point bag is claimed
    FirstCharge,          // 1 while the first-charge flag is set
    DoubleChargeRunning,  // 1 when activity 32 or 14 has not ended
    DiamondActivity,      // 1 while a diamond-ranking activity runs
    BossNum,              // boss attack count
    AirBossOpen,          // 1 while the world boss is open now
    GuildBossFight,       // 1 while the guild boss fight is on
    GuildBattleOpen,      // 1 while the guild battle is open
    SmShopGoods,          // goods in the mystery shop's list
    InvestReward,         // 1 when an investment plan has a reward waiting
    AchievementsCanGet,   // achievements that can be claimed
    InvestActivity,       // 1 when the activity registry has activity 47
    InvestHasPlan,        // 1 when a bought plan has rewards left
    HappyChargeCanGet,    // recharge-event rewards that can be claimed
    TalentUpgrades,       // talent upgrades the VIP level still allows
    NewItems,             // new items in the bag
    TreasureEnough,       // treasure compositions with enough materials
    ChatType3,            // chat messages of chat type 3
    ChongBangActivity,    // 1 while a ranking-race activity is open
    CailiaoNew,           // hero materials with enough pieces
    HeroHallLeftTime,     // the hero hall's time left
    GemAutoEndTime,       // the gem tower's automatic run end time, in seconds
    VillageDunAwards,     // village dungeon awards to collect
};

// One hero of a line-up, with what its slot shows.
struct LineUpHero {
    int32_t pos = 0;
    int32_t mercLv = 0;
    int32_t advanLv = 0;
    int32_t lvLimit = 0;
    bool hasCfg = false;  // the hero table has its definition
    int32_t star = 0;
    int32_t resId = 0;
    int32_t rank = 0;
};

// One running activity with a home-page icon.
struct MainpageHD {
    std::string sub_icon;
    std::string title;
    std::string describe;
};

// The next level-reward entry for a level.
struct LevelRewardEntry {
    int32_t level = 0;
    int32_t rewardNum = 0;
};

struct MainpageNeighbours {
    std::function<double(MainpageQuery)> query;

    // --- heroes ---
    // The heroes whose isChuZhan is `team` (1 battle, 2 companions), any order.
    std::function<std::vector<LineUpHero>(int32_t team)> teamMember;
    std::function<int32_t()> nowCost;
    std::function<int32_t(int32_t level)> costByLv;
    std::function<int32_t()> heroPoint;
    std::function<int32_t()> newHeroes;
    // The account level that opens a companion slot; none without a row.
    std::function<std::optional<int32_t>(int32_t slot)> mateSlotLevel;
    // Set when a level-up opened a companion slot.
    std::function<bool()> mateBlick;
    // The hero picker's purpose.
    std::function<void(int32_t type)> setSelectType;

    // --- battle ---
    std::function<void()> setBattleFree;
    // The battle feature's own dispatcher that raises "COPY_INFO_CHANGE".
    std::function<std::shared_ptr<runtime::EventDispatcher>()> copyDispatcher;

    // --- other features ---
    std::function<std::vector<MainpageHD>()> mainpageHDs;
    std::function<std::optional<LevelRewardEntry>(int32_t level)> levelReward;
    std::function<void()> requestShopList;
    std::function<void(engine::text::TextField* text, engine::display::DisplayObject* background)> taskViewInit;
    // The guild battle manager's flags (result seen, rules seen).
    std::function<bool()> guildBattleViewResult;
    std::function<void(bool)> setGuildBattleViewResult;
    std::function<bool()> guildBattleViewRule;
    std::function<void(bool)> setGuildBattleViewRule;

    double ask(MainpageQuery q) const { return query ? query(q) : 0; }
};

}  // namespace Module::mainpage::controller
