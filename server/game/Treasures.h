#pragma once
// The local game server's treasures: strengthening a worn treasure by consuming
// unworn bag items (1241) and washing its attributes (1242). Strengthening adds
// each item's `eat_exp`, its own experience and, for a treasure above level 1,
// the experience its level carries; the treasure rises through "treasure_exp.xml"
// while the need of its level is covered, the rest staying in its `exp`. A wash
// of type 1 takes one wash stone (item kind 2, 7), of type 2 the diamonds of
// game parameter 144; either adds the "treasure_lock_cost.xml" price of the locks
// kept. The unlocked attributes get new values below their maximum, drawn from
// the treasure's own state, so the same wash of the same treasure rolls alike.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Socket::itemCmd {
class SCMD1200;
class SCMDItemBase;
}  // namespace Socket::itemCmd
namespace runtime {
class Value;
}

namespace server::game {

struct TreasureTables {
    static constexpr const char* EXP = "res/Assets/Config/LoadJIT/treasure_exp.xml";
    static constexpr const char* LOCK_COST = "res/Assets/Config/LoadJIT/treasure_lock_cost.xml";
    static constexpr const char* ATTRI = "res/Assets/Config/LoadJIT/treasure_attri.xml";
    static constexpr int32_t SYS_WASH_PRICE = 144;
    static constexpr int32_t SYS_EXP_CARDS = 147;
    static constexpr int32_t TYPE_TREASURE = 8;

    // No levels or lock prices without the files; throws std::runtime_error naming a file that is not XML.
    static TreasureTables load(const std::string& dataFolder);
    // Takes the treasures, the wash stones and every item's `eat_exp` from the item table's rows.
    void readItemRow(const runtime::Value& row);

    struct Definition {
        int32_t type1 = 0, kind = 0, quality = 0, eatExp = 0;
    };
    std::map<int32_t, Definition> items;
    std::vector<int32_t> washStones;  // definitions of kind 2, 7
    // Level to the experience needed to leave it, by column "exp" + kind digit + quality digit.
    std::map<int32_t, std::map<int32_t, int32_t>> expNeed;
    std::map<int32_t, int32_t> lockCost;  // locks kept to extra diamonds
    // Kind to (quality, main attribute per level), in table order.
    std::map<int32_t, std::vector<std::pair<int32_t, int32_t>>> perLevel;
    int32_t washDiamonds = 0;

    // 0 when the treasure cannot leave that level.
    int32_t need(int32_t kind, int32_t quality, int32_t level) const;
    // The experience a treasure of that level carries (spent from level 1).
    int64_t carried(int32_t kind, int32_t quality, int32_t level) const;
    const Definition* find(int32_t id) const;
    // What a treasure's level adds to its wearer's main attribute (kind 1 attack,
    // 2 defence, 3 and 4 health): the first row of its kind and quality times the level.
    struct Gain {
        int64_t att = 0, def = 0, hp = 0;
    };
    Gain levelGain(int32_t definition, int32_t level) const;
};

class Treasures {
public:
    static constexpr int32_t CODE_REFUSED = 9943;
    static constexpr int32_t CODE_NO_DIAMONDS = 107;
    static constexpr int32_t MAX_FED = 1000;  // items one strengthening may consume

    struct Change {
        int32_t code = 0;                                         // 0 when done
        std::string refused;                                      // the refusal's text
        std::shared_ptr<Socket::itemCmd::SCMDItemBase> treasure;  // the treasure as it is now
        std::vector<int32_t> consumed;                            // world ids of the items used up
        std::shared_ptr<Socket::itemCmd::SCMDItemBase> stone;     // a wash stone stack left smaller
        int64_t diamonds = 0;                                     // off the purse
    };
    static Change strengthen(const TreasureTables& tables, const Socket::itemCmd::SCMD1200& bag, int32_t treasure,
                             const std::vector<int32_t>& fed);
    // `locked` holds the (type, value) pairs the client keeps.
    static Change wash(const TreasureTables& tables, const Socket::itemCmd::SCMD1200& bag, int64_t diamondsHeld,
                       int32_t treasure, int32_t type, const std::vector<std::pair<int32_t, int32_t>>& locked);
};

}  // namespace server::game
