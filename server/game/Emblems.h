#pragma once
// The local game server's emblems: strengthening (1221), wearing (1203), taking
// off (1205), selling (1204) and clearing the new mark (1214). Each role's
// emblems for the run start from the bag of the data (the 1200 answer); a step
// follows the served tables as the client reads them: the gold of the emblem's
// kind at its level ("emblem_strong_cost.xml"), the cap of its star
// ("emblem_upstar.xml") and the top level 300. The kinds come from the served
// item table.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Socket::itemCmd {
class SCMD1200;
class SCMDItemBase;
}  // namespace Socket::itemCmd

namespace runtime {
class Value;
}

namespace server::game {

class StateReader;
class StateWriter;

struct EmblemTables {
    static constexpr const char* COST_TABLE = "res/Assets/Config/LoadJIT/emblem_strong_cost.xml";
    static constexpr const char* UPSTAR_TABLE = "res/Assets/Config/LoadJIT/emblem_upstar.xml";
    static constexpr const char* INFO_TABLE = "res/Assets/Config/LoadJIT/emblem_info.xml";
    static constexpr const char* RANK_TABLE = "res/Assets/Config/LoadJIT/emblem_jinjie_info.xml";
    static constexpr int32_t TYPE_EMBLEM = 5;

    // Empty tables without the files; throws std::runtime_error naming a file that cannot be read.
    // The kinds come from the item table, read once for every table that needs it.
    static EmblemTables load(const std::string& dataFolder);
    void readItemRow(const runtime::Value& row);

    // Level before the step to the gold of kinds 1, 2 and 3.
    std::map<int32_t, std::array<int32_t, 3>> costs;
    // Emblem definition to its star's highest level.
    std::map<int32_t, int32_t> caps;
    // Emblem definition to its kind (1 attack, 2 defence, 3 health).
    std::map<int32_t, int32_t> kinds;

    // What an emblem gives its wearer, as the client computes it: the definition's
    // value times the level, raised by the grade's rate ("emblem_info.xml",
    // "emblem_jinjie_info.xml"); none for a definition without a row.
    struct Gives {
        int64_t att = 0, def = 0, hp = 0;
    };
    Gives gives(const Socket::itemCmd::SCMDItemBase& emblem) const;
    struct Attribute {
        std::string type;  // "att", "def" or "hp"
        int32_t value = 0;
    };
    std::map<int32_t, Attribute> attributes;
    std::map<int32_t, double> gradeRates;
};

class Emblems {
public:
    static constexpr int32_t TOP_LEVEL = 300;

    Emblems(const Socket::itemCmd::SCMD1200* bag, const EmblemTables& tables);

    struct Step {
        std::string refused;  // empty when done
        bool goldShort = false;  // refused for the gold alone
        std::shared_ptr<Socket::itemCmd::SCMDItemBase> item;
        int64_t cost = 0;
    };
    // One step of the emblem for at most `gold`; the emblem keeps its level when refused.
    Step strengthen(int32_t worldId, int64_t gold);

    // What a wear, take-off, sale or mark changed: the items to send again and
    // the world ids gone; nothing changes when refused.
    struct Change {
        std::string refused;  // empty when done
        std::vector<std::shared_ptr<Socket::itemCmd::SCMDItemBase>> items = {};
        std::vector<int32_t> removed = {};
    };
    bool holds(int32_t worldId) const { return mItems.count(worldId) > 0; }
    // A bag emblem onto the hero; the hero's emblem of its kind goes back to the bag.
    Change wear(int32_t role, int32_t worldId);
    Change takeOff(int32_t role, int32_t worldId);
    // Only bag emblems are sold; any other id refuses the whole sale.
    Change sell(const std::vector<int32_t>& ids);
    Change setState(int32_t worldId, int32_t state);

    // What a restart keeps (AccountState.h); load throws for bytes that do not read back.
    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    const EmblemTables& mTables;
    std::map<int32_t, std::shared_ptr<Socket::itemCmd::SCMDItemBase>> mItems;
};

}  // namespace server::game
