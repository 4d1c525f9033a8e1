/*
 * Reads the dungeon table into required levels and a set of dungeons with counted runs, then
 * answers level questions from them. Both queries treat a role whose level equals the required one
 * as having reached it.
 */
#include "server/game/DungeonLevels.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/Config/ConfigProcessor.h"
#include "net/Socket/minorFightCmd/SCMD2011.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/utils/ByteArray.h"

namespace server::game {

DungeonLevels DungeonLevels::load(const std::string& dataFolder) {
    DungeonLevels table;
    const std::string path = (std::filesystem::path(dataFolder) / TABLE).string();
    std::ifstream in(path, std::ios::binary);
    // A missing file gives an empty table, unlike one that fails to decode, which throws.
    if (!in) return table;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    runtime::ByteArray data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    try {
        auto rows = Config::ConfigProcessor::decodeTable(data, "minorFight_scene.cfg");
        for (const auto& key : rows->keys()) {
            const runtime::Value row = rows->get(key);
            const int32_t type = row.get("type").toInt();
            const int32_t id = row.get("id").toInt();
            if (id <= 0) continue;
            if (type == ORDINARY || type == KEY_MAZE) table.levels[id] = row.get("lev").toInt();
            // Tested apart from the type, so a dungeon outside the chapters can have counted runs
            // too.
            if (row.get("quality").toInt() == COUNTED_RUNS_QUALITY) table.countedRuns.insert(id);
        }
    } catch (const runtime::Error& e) {
        // Rethrown as a standard exception that names the path.
        throw std::runtime_error("the dungeon table " + path + " does not read: " + e.message());
    }
    return table;
}

std::shared_ptr<Socket::minorFightCmd::SCMD2011> DungeonLevels::limitFor(int32_t level,
                                                                       const std::set<int32_t>& opened) const {
    for (const auto& [copy, needed] : levels) {
        // The lowest id wins, not the lowest level. At level 4 with nothing opened, dungeon 2
        // asking for 10 is returned before dungeon 3 asking for 5.
        if (needed <= level || opened.count(copy)) continue;
        auto limit = std::make_shared<Socket::minorFightCmd::SCMD2011>();
        limit->a_limitCopyId = copy;
        limit->b_limitLev = Socket::Int16(static_cast<int16_t>(needed));
        return limit;
    }
    return nullptr;
}

std::set<int32_t> DungeonLevels::reached(int32_t level) const {
    std::set<int32_t> out;
    for (const auto& [copy, needed] : levels)
        if (needed <= level) out.insert(copy);
    return out;
}

}  // namespace server::game
