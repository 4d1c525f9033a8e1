#pragma once
// What a won run of a chapter dungeon gives, from the served dungeon tables:
// the experience and gold of the monsters of the groups placed in it (the
// placement, group and monster tables), which the role and each hero who
// fought take, and one of its drop goods and one of its drop heroes (the drop
// table's `goods` and `merc`), each run the next of them in turn.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Socket::minorFightCmd {
class SCMD2003;
}

namespace server::game {

struct DungeonLevels;

struct DungeonAwards {
    static constexpr const char* PLACEMENTS = "res/Assets/Config/BIN/LoadJIT/minorFight_specialMG.cfg";
    static constexpr const char* GROUPS = "res/Assets/Config/BIN/LoadJIT/copy_monsterGroup.cfg";
    static constexpr const char* MONSTERS = "res/Assets/Config/BIN/LoadJIT/copy_monster.cfg";
    static constexpr const char* DROPS = "res/Assets/Config/LoadJIT/minorFight_dropYL.xml";

    // The awards of the chapter dungeons `chapters` names; none without the
    // tables. Throws std::runtime_error naming the file when a table does not
    // read or a monster's experience or gold is below 0.
    static DungeonAwards load(const std::string& dataFolder, const DungeonLevels& chapters);

    struct Award {
        int64_t exp = 0, gold = 0;
        std::vector<int32_t> goods;  // the drop goods, in the table's order
        std::vector<int32_t> heroes;  // the drop heroes' definitions, in the table's order
    };
    std::map<int32_t, Award> awards;

    // The chapter dungeon's award; null for any other dungeon (its feature's data decide).
    const Award* of(int32_t copy) const;
    // The good the dungeon's won run `run` (from 0) gives; 0: none.
    int32_t dropOf(int32_t copy, int64_t run) const;
    // The hero the dungeon's won run `run` (from 0) gives; 0: none.
    int32_t heroOf(int32_t copy, int64_t run) const;
    // The result of `times` won runs of a chapter dungeon, the first numbered
    // `firstRun`, gives their experience (the role's and each hero's), gold and
    // drops (the data's crystals and diamonds stay); false, and the result
    // untouched, for any other dungeon.
    bool give(Socket::minorFightCmd::SCMD2003& result, int32_t copy, int64_t firstRun, int32_t times) const;
};

}  // namespace server::game
