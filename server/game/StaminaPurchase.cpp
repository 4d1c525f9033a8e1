#include "server/game/StaminaPurchase.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>

#include "server/game/GameData.h"

namespace server::game {

int32_t StaminaPurchase::load(const std::string& dataFolder) {
    pugi::xml_document doc;
    if (!readServedTable((std::filesystem::path(dataFolder) / SYS_TABLE).string(), doc)) return 0;
    for (const auto& row : doc.document_element().children())
        if (row.attribute("id").as_int() == SYS_STAMINA) return std::clamp(row.attribute("value").as_int(), 0, 32767);
    return 0;
}

}  // namespace server::game
