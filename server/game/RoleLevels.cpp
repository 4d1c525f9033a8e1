/*
 * Reads the served level table and works out how far gained experience carries a role. add changes
 * neither the table nor a role; it returns the new figures for the caller to store.
 */
#include "server/game/RoleLevels.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <stdexcept>

#include "server/game/GameData.h"

namespace server::game {

RoleLevels RoleLevels::load(const std::string& dataFolder) {
    RoleLevels levels;
    const std::string path = (std::filesystem::path(dataFolder) / TABLE).string();
    pugi::xml_document doc;
    if (!readServedTable(path, doc)) return levels;
    for (const auto& item : doc.document_element().children("item")) {
        const int32_t level = item.attribute("id").as_int();
        const Row row{item.attribute("exp").as_int(), item.attribute("power").as_int()};
        // A missing attribute reads as 0, so a row lacking its id or exp is refused, while one
        // lacking power gives no stamina.
        if (level < 1 || row.exp < 1 || row.power < 0)
            throw std::runtime_error(path + ": level " + std::to_string(level) +
                                     " needs an id and an exp above 0 and a power of 0 or more");
        levels.rows[level] = row;
    }
    return levels;
}

// If level 1 needs 100 and gives 5 stamina and level 2 needs 200, a role at level 1 with 80
// gaining 50 ends at level 2 with 30 of 200 and 5 stamina.
RoleLevels::Gain RoleLevels::add(int32_t level, int64_t exp, int64_t bar, int64_t gained) const {
    Gain out{level, std::max<int64_t>(0, exp) + std::max<int64_t>(0, gained), bar, 0};
    auto row = rows.find(out.level);
    if (row == rows.end()) {
        if (out.bar > 0) out.exp = std::min(out.exp, out.bar);
        return out;
    }
    // A level passes only into a level the table has; the last one's bar holds the rest.
    while (out.exp >= row->second.exp) {
        auto next = rows.find(out.level + 1);
        if (next == rows.end()) break;
        out.exp -= row->second.exp;
        out.power += row->second.power;
        out.level += 1;
        row = next;
    }
    out.bar = row->second.exp;
    out.exp = std::min(out.exp, out.bar);
    return out;
}

}  // namespace server::game
