#pragma once
// The local game server's points exchange (1230): an offer of the served
// exchange table ("point_change.xml": type, id, unit price in points, item)
// bought a number of times (1 to 99) for the points of its type. A stacking
// item (the item table's `is_stack` above 0) joins the role's stack of it, or
// starts one; any other item comes once per unit, a fairy at level 1. Each
// role's exchanged items are its own for the run, starting from the bag of the
// data (the 1200 answer).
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
namespace Socket::economyCmd {
class SCMD2500;
}

namespace runtime {
class Value;
}

namespace server::game {

class StateReader;
class WorldIds;
class StateWriter;

struct PointOffers {
    static constexpr const char* TABLE = "res/Assets/Config/LoadJIT/point_change.xml";
    static constexpr int32_t TYPE_FAIRY_ITEM = 6;

    struct Offer {
        int32_t point = 0;
        int32_t item = 0;
    };
    struct Kind {
        bool stacks = false;
        bool fairy = false;
    };

    // Empty without the files; throws std::runtime_error naming a file that
    // cannot be read or an offer without a type, an id, an item or a price of 0 or more.
    // The kinds come from the item table, read once for every table that needs it.
    static PointOffers load(const std::string& dataFolder);
    void readItemRow(const runtime::Value& row);

    // By exchange type and offer id.
    std::map<std::pair<int32_t, int32_t>, Offer> offers;
    // Item definition to how it is kept.
    std::map<int32_t, Kind> kinds;
};

class PointExchange {
public:
    static constexpr int32_t MIN_NUM = 1, MAX_NUM = 99;
    static constexpr int32_t MAX_STACK = 32767;

    PointExchange(const Socket::itemCmd::SCMD1200* bag, const PointOffers& offers);

    struct Result {
        std::string refused;  // empty when done
        int64_t cost = 0;
        int32_t item = 0;
        // The items made or changed, to send again.
        std::vector<std::shared_ptr<Socket::itemCmd::SCMDItemBase>> items;
    };
    // Takes the points from `purse` when done, the new items' ids from `ids`; nothing changes when refused.
    Result exchange(int32_t type, int32_t id, int32_t num, Socket::economyCmd::SCMD2500& purse, WorldIds& ids);

    // The points field of an exchange type (1 emblem, 2 fairy, 3 guild, 4 summon, 5 arena); null for another.
    static uint32_t* pointsOf(Socket::economyCmd::SCMD2500& purse, int32_t type);

    // What a restart keeps (AccountState.h); load throws for bytes that do not read back.
    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    const PointOffers& mOffers;
    // The data's stacks of the role (not worn), by definition, then those made here.
    std::map<int32_t, std::shared_ptr<Socket::itemCmd::SCMDItemBase>> mStacks;
};

}  // namespace server::game
