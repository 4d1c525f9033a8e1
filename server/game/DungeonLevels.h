#pragma once
// The level each dungeon of the served dungeon table asks for, from which the
// level limit (2011) follows the role's state: the first dungeon of the chapters
// (by id) not open to the role whose level it has not reached; the chapter
// dungeons open to a role as its level reaches theirs; and the dungeons whose
// runs are counted (quality 2: the client shows their runs left).
#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <string>

namespace Socket::minorFightCmd {
class SCMD2011;
}

namespace server::game {

struct DungeonLevels {
    static constexpr const char* TABLE = "res/Assets/Config/BIN/LoadJIT/minorFight_scene.cfg";
    // The dungeon types of the chapters: ordinary and key-maze dungeons.
    static constexpr int32_t ORDINARY = 1, KEY_MAZE = 7;
    static constexpr int32_t COUNTED_RUNS_QUALITY = 2;
    // No rows without the file; throws std::runtime_error naming a file that does not read.
    static DungeonLevels load(const std::string& dataFolder);

    // The limit a role of `level` with the `opened` dungeons meets next; null when none is left.
    std::shared_ptr<Socket::minorFightCmd::SCMD2011> limitFor(int32_t level, const std::set<int32_t>& opened) const;

    // The chapter dungeons whose level `level` reaches.
    std::set<int32_t> reached(int32_t level) const;

    std::map<int32_t, int32_t> levels;  // chapter dungeon id -> level asked for
    std::set<int32_t> countedRuns;
};

}  // namespace server::game
