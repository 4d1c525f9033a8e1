/*
 * Reads the served level reward table into one sum of pay per level, and adds up those sums for
 * the levels a rise passes. The ordered map that load fills is what payFor walks.
 */
#include "server/game/LevelRewards.h"

#include <filesystem>
#include <pugixml.hpp>
#include <stdexcept>

#include "server/game/GameData.h"

namespace server::game {

LevelRewards LevelRewards::load(const std::string& dataFolder) {
    LevelRewards rewards;
    const std::string path = (std::filesystem::path(dataFolder) / TABLE).string();
    pugi::xml_document doc;
    if (!readServedTable(path, doc)) return rewards;
    int n = 0;
    for (const auto& item : doc.document_element().children("item")) {
        // Counts skipped rows too, so an error names the row by its place in the table, from 0.
        const std::string where = path + ": item " + std::to_string(n++);
        const int32_t level = item.attribute("level").as_int();
        if (level <= 0) continue;
        const std::string type = item.attribute("rewardType").as_string();
        const int64_t num = item.attribute("rewardNum").as_llong();
        if (num < 0) throw std::runtime_error(where + " needs a rewardNum of 0 or more");
        // Several rows of one level add up here. A row with a rewardNum of 0 still makes the
        // level's entry, so reached counts it as rewarded.
        Pay& pay = rewards.levels[level];
        if (type == "diamond")
            pay.diamonds += num;
        else if (type == "gold")
            pay.gold += num;
        else if (type == "crystal")
            pay.crystals += num;
        else
            throw std::runtime_error(where + ": a rewardType of \"" + type + "\" the purse does not hold");
    }
    return rewards;
}

LevelRewards::Pay LevelRewards::payFor(int32_t from, int32_t to) const {
    Pay pay;
    // The level left behind is not paid again: with rewards at 5, 10 and 15, a rise from 5 to 15
    // pays 10 and 15. A rise to the same or a lower level pays nothing.
    for (auto it = levels.upper_bound(from); it != levels.end() && it->first <= to; ++it) {
        pay.diamonds += it->second.diamonds;
        pay.gold += it->second.gold;
        pay.crystals += it->second.crystals;
    }
    return pay;
}

}  // namespace server::game
