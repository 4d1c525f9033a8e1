#pragma once
// The local game server's gems: inlaying a gem of the bag into a hero's next
// open hole (1524), taking one off (1525) and composing gems (1215). A hero's
// gems are the stats record's list in hole order (entry k the gem of hole
// k + 1), so a gem taken off leaves the holes after it moved up by one; which
// gem goes is the first of its kind, as the client takes it off too. The holes
// open at the hero levels of the served "gem_hole.xml"; a hero carries at most
// two gems of one kind; a gem adds its definition's attack, defence and health
// while inlaid. A composition takes `is_stack` gems of a kind and gives one gem
// of the definition its `combine` names, as the item table says.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Socket::itemCmd {
class SCMD1200;
}
namespace Socket::yinglingCmd {
class SCMD1501Info;
}
namespace runtime {
class Value;
}

namespace server::game {

struct GemTables {
    static constexpr const char* HOLES = "res/Assets/Config/LoadJIT/gem_hole.xml";
    static constexpr int32_t TYPE_GEM = 4;
    static constexpr int32_t HOLE_COUNT = 6;

    // No holes without the file; throws std::runtime_error naming a file that is not XML.
    static GemTables load(const std::string& dataFolder);
    // Takes the gems of the item table's rows.
    void readItemRow(const runtime::Value& row);

    struct Gem {
        int32_t kind = 0;  // type_2
        int32_t att = 0, def = 0, hp = 0;
        int32_t pieces = 0;   // is_stack: how many one composition takes
        int32_t product = 0;  // combine: what it gives
    };
    std::map<int32_t, Gem> gems;
    std::map<int32_t, int32_t> holeLevels;  // hole to the hero level opening it (0 without a row)

    // The highest hole a hero of that level has open, 0 for none (as the client counts them).
    int32_t openHoles(int32_t heroLevel) const;
    const Gem* gem(int32_t id) const;
};

// Items of one definition among the bag's unworn stacks.
int32_t heldOf(const Socket::itemCmd::SCMD1200& bag, int32_t definition);
// The frames that take `count` items of that definition from the unworn stacks:
// a lowered stack (1200) and the stacks used up (1202); none when too few are held.
std::vector<std::vector<uint8_t>> takeFromBag(const Socket::itemCmd::SCMD1200& bag, int32_t definition, int32_t count);

class Gems {
public:
    // A gem, hero or composition the bag, holes or tables do not allow.
    static constexpr int32_t CODE_REFUSED = 9941;

    // What an action changed: nothing when refused.
    struct Change {
        std::string refused;                             // empty when done
        std::vector<std::vector<uint8_t>> taken;         // the bag frames of the gems used
        std::vector<std::pair<int32_t, int32_t>> given;  // definition, count into the bag
        bool statsChanged = false;
    };
    // Into the hero's next open hole; its stats rise by the gem's.
    static Change inlay(const GemTables& tables, Socket::yinglingCmd::SCMD1501Info& hero, int32_t heroLevel,
                        const Socket::itemCmd::SCMD1200& bag, int32_t gem);
    // The hero's first gem of that definition goes back to the bag; its stats fall by the gem's.
    static Change remove(const GemTables& tables, Socket::yinglingCmd::SCMD1501Info& hero, int32_t gem);
    // `times` compositions of that gem (1 to the most the bag allows).
    static Change compose(const GemTables& tables, const Socket::itemCmd::SCMD1200& bag, int32_t gem, int32_t times);
};

}  // namespace server::game
