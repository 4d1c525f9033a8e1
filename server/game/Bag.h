#pragma once
// The account's bag on the local game server: every item the role holds, first
// the data's bag (the 1200 answer), then following each bag change the client
// is sent (1200 adds or replaces records, 1202 removes them), so the whole bag
// answered again is the bag the client was told of. Items a summon brings join
// it here. The served item table says how each definition stacks and what it
// adds to the hero wearing it.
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
class WorldIds;

struct ItemTable {
    struct Definition {
        int32_t type1 = 0, type2 = 0;
        bool stacks = false;
        int32_t att = 0, def = 0, hp = 0;  // what wearing it adds
    };
    void readItemRow(const runtime::Value& row);
    const Definition* find(int32_t id) const;
    // The definition of that name, the first row first; 0 without one.
    int32_t named(const std::string& name) const;
    std::map<int32_t, Definition> definitions;
    std::map<std::string, int32_t> names;
};

// The served equipment recipes ("equip_compose.xml"): by recipe id, the item
// made and the materials (definition and count) it takes.
struct EquipRecipes {
    static constexpr const char* TABLE = "res/Assets/Config/LoadJIT/equip_compose.xml";
    struct Recipe {
        int32_t item = 0;
        std::vector<std::pair<int32_t, int32_t>> materials;
    };
    // No recipes without the file; throws std::runtime_error naming a table that is not XML.
    static EquipRecipes load(const std::string& dataFolder);
    std::map<int32_t, Recipe> recipes;
};

class Bag {
public:
    static constexpr int32_t MAX_STACK = 32767;

    explicit Bag(const Socket::itemCmd::SCMD1200* start);

    // A frame sent to the client: a bag change (1200, 1202) is taken up; any other is not looked at.
    void follow(const std::vector<uint8_t>& frame);
    // The whole bag, in world-id order.
    std::shared_ptr<Socket::itemCmd::SCMD1200> answer() const;
    std::shared_ptr<Socket::itemCmd::SCMDItemBase> item(int32_t worldId) const;
    size_t size() const { return mItems.size(); }
    // `count` of a definition join the bag: onto the role's unworn stack of it when
    // it stacks (a full stack starts another), else one record each; the records
    // made or changed, to send.
    std::vector<std::shared_ptr<Socket::itemCmd::SCMDItemBase>> add(int32_t definition, int32_t count, bool stacks,
                                                                    WorldIds& ids);
    // How many of a definition the role holds outside its heroes' gear.
    int32_t count(int32_t definition) const;
    // `count` of a definition leave the bag's unworn stacks, the first first: the stacks
    // left smaller, and the world ids of those emptied. Nothing is taken when fewer are held.
    struct Taken {
        std::vector<std::shared_ptr<Socket::itemCmd::SCMDItemBase>> changed;
        std::vector<int32_t> emptied;
    };
    bool take(int32_t definition, int32_t count, Taken& into);
    // What the client is told of a take: the emptied (1202), then the changed (1200).
    static std::vector<std::vector<uint8_t>> framesOf(const Taken& taken);
    // What a restart keeps (AccountState.h); load throws for bytes that do not read back.
    void save(StateWriter& out) const;
    void load(StateReader& in);

private:
    std::map<int32_t, std::shared_ptr<Socket::itemCmd::SCMDItemBase>> mItems;
};

}  // namespace server::game
