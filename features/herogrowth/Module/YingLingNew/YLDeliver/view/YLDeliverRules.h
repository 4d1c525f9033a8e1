#pragma once
// The rules of a growth transfer between two heroes: which options the pair
// offers, both heroes after moving level, breakthroughs and stars, and what the
// ticked options cost. The page gathers the heroes and shows the plan.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Module::YingLingNew::YLDeliver::view {

// One picked hero as the rules read it.
struct DeliverHero {
    int32_t id = 0;
    int32_t lv = 1;
    int32_t exp = 0;
    int32_t tupoNum = 0;
    int32_t advanLv = 0;
    bool chuZhan = false;
    // Of its config row.
    int32_t star = 0;
    int32_t state = 0;
    int32_t cost = 0;
    int32_t rank = 0;
    int32_t career = 0;
    // Its level limit, talent level and highest awakening level.
    int32_t limit = 0;
    int32_t talent = 0;
    int32_t awakeMax = 0;
    // Whether its ultimate and leader skills have rows (read on the giving hero).
    bool hasAoyi = false;
    bool hasLead = false;
};

// The six options: level with breakthroughs and stars, ultimate skill, leader
// skill, talent, advancement level, vocation awakening.
struct DeliverOptions {
    bool normal = false;
    bool aoyi = false;
    bool lead = false;
    bool talent = false;
    bool advance = false;
    bool vocation = false;
};

// The tables the rules read; the page's come from the hero store and the cost table.
class DeliverTables {
public:
    virtual ~DeliverTables() = default;
    // `killExp` of a hero of the star at the level; 0 without a row.
    virtual int32_t killExp(int32_t star, int32_t lv) = 0;
    // The experience still missing from level `lv` with `exp` to the cap.
    virtual int32_t room(int32_t star, int32_t lv, int32_t cap, int32_t exp) = 0;
    // Levels gained from `lv` with `exp`, stopping at the cap.
    virtual int32_t levelsGained(int32_t star, int32_t lv, int32_t cap, int32_t exp) = 0;
    virtual int32_t costNum(int32_t type, int32_t value) = 0;
    virtual int32_t talentCostNum(int32_t type, int32_t value) = 0;
};

// Cost types of the cost table.
enum DeliverCost : int32_t {
    COST_LEVEL = 1,
    COST_STAR = 2,
    COST_TUPO = 3,
    COST_AOYI = 4,
    COST_LEAD = 5,
    COST_TALENT = 6,
    COST_ADVANCE = 7,
    COST_VOCATION = 8,
};

struct DeliverWorld {
    std::vector<int32_t> openCareers;
    // The battle team's cost now and its capacity at the player's level.
    int32_t teamCost = 0;
    int32_t teamCapacity = 0;
    // Cost items in the bag, and diamonds per missing one.
    int32_t owned = 0;
    int32_t diamondsPerItem = 0;
};

struct DeliverPlan {
    static constexpr int32_t TEXT_NO_TAKER = 1235;
    static constexpr int32_t TEXT_NO_GIVER = 1236;
    static constexpr int32_t TEXT_SAME = 1237;
    static constexpr uint32_t HINT_YELLOW = 0xFFFF00;
    static constexpr uint32_t HINT_RED = 0xFF0000;

    // Text and colour of the hint of an invalid pair; 0 for a valid one.
    int32_t hint = 0;
    uint32_t hintColor = 0;
    DeliverOptions offered;
    bool starsMove = false;
    bool tupoMove = false;
    // Both heroes after the transfer of level, breakthroughs and stars.
    struct After {
        int32_t star = 0;
        int32_t state = 0;
        int32_t lv = 0;
        int32_t limit = 0;
    };
    After taker;
    After giver;
    int32_t movedExp = 0;
    int32_t room = 0;
    bool isExpMax = false;
    bool isCostMax = false;
    // Items by cost type (index 1 to 8) and their sum.
    std::array<int32_t, 9> costs{};
    int32_t total = 0;
    bool isEnough = true;
    // Diamonds for the missing items.
    int32_t autoCost = 0;

    bool valid() const { return hint == 0; }
};

// The plan for `taker` receiving from `giver` (either may be absent) with the ticked options.
DeliverPlan planDeliver(const DeliverHero* taker, const DeliverHero* giver, const DeliverOptions& ticked,
                        const DeliverWorld& world, DeliverTables& tables);

// The careers whose awakening can move, from a text such as "[2,5]".
std::vector<int32_t> parseOpenCareers(const std::string& text);

}  // namespace Module::YingLingNew::YLDeliver::view
