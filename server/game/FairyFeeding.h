#pragma once
// The local game server's fairy feeding (4502): a fairy of the role's bag eats
// unworn fairies of the bag and gains what each is worth at its level
// ("fairy_attri.xml": `eat_exp`) plus the experience it had gathered (nothing
// for a fairy without a row at its level, as the client's preview counts), rising
// through the levels of the served table; experience beyond the top level is
// lost. The fairies are the role's bag as it stands (a fed fairy a hero wears
// stays on it); they are the served item table's category 6.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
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

struct FairyTables {
    static constexpr const char* LEVEL_TABLE = "res/Assets/Config/LoadJIT/fairy_attri.xml";
    static constexpr int32_t TYPE_FAIRY = 6;

    // Empty tables without the files; throws std::runtime_error naming a file that cannot be read.
    // The fairies come from the item table, read once for every table that needs it.
    static FairyTables load(const std::string& dataFolder);
    void readItemRow(const runtime::Value& row);

    struct Level {
        int32_t exp = 0;  // to the next level; 0 at the top
        int32_t eat_exp = 0;
    };
    // Fairy definition to its rows by level (a later row of the same level replaces the earlier).
    std::map<int32_t, std::map<int32_t, Level>> levels;
    // The fairy definitions of the item table.
    std::set<int32_t> fairies;

    const Level* level(int32_t id, int32_t lv) const;
};

class FairyFeeding {
public:
    // Refusal codes: the fed fairy is not the role's or cannot rise; the food is not allowed.
    static constexpr int32_t CODE_FAIRY_REFUSED = 9928;
    static constexpr int32_t CODE_FOOD_REFUSED = 9929;

    explicit FairyFeeding(const FairyTables& tables) : mTables(tables) {}

    // What a feed changes: the fed fairy to send again and the world ids eaten.
    struct Change {
        int32_t code = 0;     // 0 when done
        std::string refused;  // empty when done
        std::shared_ptr<Socket::itemCmd::SCMDItemBase> fed;
        std::vector<int32_t> eaten;
    };
    // Every food must be a different unworn fairy of the bag, not the fed one. The
    // bag is not changed: the caller sends the change, which the bag follows.
    Change feed(const Socket::itemCmd::SCMD1200& bag, int32_t worldId, const std::vector<int32_t>& food) const;

private:
    const FairyTables& mTables;
};

}  // namespace server::game
