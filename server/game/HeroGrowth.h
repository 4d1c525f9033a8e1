#pragma once
// The breakthrough, job change, star-up and transfer answers of the local game
// server, which change the account's heroes for the run: a breakthrough takes
// its fodder and raises the hero's breakthrough count by one; a job change
// gives the hero the asked config; a star-up gives it its recipe's config for its
// materials (both move its stats record by the tables' difference between the two
// configs); a transfer moves level, breakthroughs and advancement to the receiving
// hero for the transfer item, as the cost table prices what moves.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Socket::yinglingCmd {
class CCMD1517;
class CCMD1520;
class CCMD1541;
class CCMD1564;
class SCMD1500;
class SCMD1501;
}  // namespace Socket::yinglingCmd

namespace server::game {

struct HeroTables;
class Bag;

// The served growth tables: star-up recipes ("yl_compose.xml") with their
// materials ("merc_upstar_stuff.xml"), the transfer cost table
// ("yingling_deliver.xml"), and the system values pricing a missing transfer
// item (109) and a job change (203) in diamonds.
struct GrowthTables {
    static constexpr const char* COMPOSE_TABLE = "res/Assets/Config/LoadJIT/yl_compose.xml";
    static constexpr const char* MATERIAL_TABLE = "res/Assets/Config/LoadJIT/merc_upstar_stuff.xml";
    static constexpr const char* TRANSFER_TABLE = "res/Assets/Config/LoadJIT/yingling_deliver.xml";
    static constexpr int32_t SYS_ITEM_PRICE = 109;
    static constexpr int32_t SYS_JOB_CHANGE_PRICE = 203;
    // The page shows five material slots and checks only those.
    static constexpr size_t MATERIAL_SLOTS = 5;
    // Transfer cost kinds the server moves.
    static constexpr int32_t COST_LEVEL = 1, COST_BREAKTHROUGH = 3, COST_ADVANCE = 7;

    // Empty tables without the files; throws std::runtime_error naming a file
    // that is not XML or a recipe without both configs.
    static GrowthTables load(const std::string& dataFolder);

    struct Material {
        static constexpr int32_t ITEM = 1;  // any other type: heroes of the config
        int32_t type = 0, id = 0, num = 0;
    };
    struct Recipe {
        int32_t to = 0, level = 0;
        std::vector<Material> materials;
    };
    std::map<int32_t, Recipe> recipes;  // by the config composed from; its first row counts
    // Items of the first row of the kind whose threshold reaches `value`; 0 without one.
    int32_t transferCost(int32_t kind, int32_t value) const;
    std::map<int32_t, std::vector<std::pair<int32_t, int32_t>>> transferCosts;  // kind: (threshold, items), ascending
    int32_t transferItem = 0;                                                   // the first item the level rows name
    int32_t itemPrice = 0, jobChangePrice = 0;
};

struct HeroGrowth {
    // Breakthrough results: refused, done.
    static constexpr int32_t REFUSED = 0;
    static constexpr int32_t DONE = 1;
    static constexpr int32_t MAX_BREAKTHROUGHS = 127;

    // The removed fodder (1502), the hero list (1500) and the result (1517); a
    // refusal (an unknown hero, no fodder of the account, the count at its
    // bound) gives the result alone. `note` gets a line for the log.
    static std::vector<std::vector<uint8_t>> breakthrough(Socket::yinglingCmd::SCMD1500& heroes,
                                                          const Socket::yinglingCmd::CCMD1517& request,
                                                          std::string& note);
    // The hero's moved stats (1501, when it has a record), the hero list (1500)
    // and the change (1564); nothing for an unknown hero, its own config or a config outside 1 to 32767.
    static std::vector<std::vector<uint8_t>> jobChange(Socket::yinglingCmd::SCMD1500& heroes,
                                                       Socket::yinglingCmd::SCMD1501& stats, const HeroTables& tables,
                                                       const Socket::yinglingCmd::CCMD1564& request, std::string& note);
    // The spent materials (1202 and 1200 for items, 1502 for heroes), the hero's
    // moved stats (1501, when it has a record), the hero list (1500) with the hero
    // on its recipe's config, then the result (1520, 1). A hero to another star
    // keeps its level up to that star's first cap. An unknown hero, one without a
    // recipe, below its level or short of a material gets the result 0 alone.
    // Material heroes are the role's others of the config outside the line-up
    // and unlocked, the first listed first.
    static std::vector<std::vector<uint8_t>> compose(Socket::yinglingCmd::SCMD1500& heroes,
                                                     Socket::yinglingCmd::SCMD1501& stats, Bag& bag,
                                                     const HeroTables& tables, const GrowthTables& growth,
                                                     const Socket::yinglingCmd::CCMD1520& request, std::string& note);
    // The transfer items `deliver` would spend: the level of a giving hero above
    // level 1, breakthroughs the receiver has fewer of (by the giver's star and
    // count), an advancement it has less of; 0 for a pair `deliver` refuses.
    static int32_t transferItems(const Socket::yinglingCmd::SCMD1500& heroes, const HeroTables& tables,
                                 const GrowthTables& growth, const Socket::yinglingCmd::CCMD1541& request);
    // The hero list (1500). With the level flag the receiving hero takes the
    // higher level, experience and breakthroughs of the two and the giving one
    // starts again at level 1; with the advancement flag the higher advancement
    // moves the same way. An unknown hero or a hero giving to itself changes
    // nothing: the list comes unchanged, so the page is not left waiting.
    static std::vector<std::vector<uint8_t>> deliver(Socket::yinglingCmd::SCMD1500& heroes,
                                                     const Socket::yinglingCmd::CCMD1541& request, std::string& note);
    // The pair of a transfer, or none when `deliver` refuses it.
    static bool deliverable(const Socket::yinglingCmd::SCMD1500& heroes, const Socket::yinglingCmd::CCMD1541& request);
};

}  // namespace server::game
