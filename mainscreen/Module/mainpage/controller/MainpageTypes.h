#pragma once
// The records the home page asks of features that come after the main screen
// in the library order (the Mainpage*Asks interfaces beside this file, one per
// answering party): the counts it reads and what their answers carry.
#include <cstdint>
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

// Counts and flags the page and its buttons read; each is one query of another
// feature (MainpageMrg::ask sends it to its party's count).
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

}  // namespace Module::mainpage::controller
