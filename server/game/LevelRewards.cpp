#include "server/game/LevelRewards.h"

#include <filesystem>
#include <pugixml.hpp>

#include "server/game/GameData.h"

namespace server::game {

LevelRewards LevelRewards::load(const std::string& dataFolder) {
    LevelRewards rewards;
    pugi::xml_document doc;
    if (!readServedTable((std::filesystem::path(dataFolder) / TABLE).string(), doc)) return rewards;
    for (const auto& item : doc.document_element().children("item"))
        if (const int32_t level = item.attribute("level").as_int(); level > 0) rewards.levels.insert(level);
    return rewards;
}

}  // namespace server::game
