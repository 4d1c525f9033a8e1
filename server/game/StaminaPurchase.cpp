/*
 * Reads one served system value and clamps it to 0..32767, so a negative one loads as 0.
 */
#include "server/game/StaminaPurchase.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>

#include "server/game/GameData.h"

namespace server::game {

int32_t StaminaPurchase::load(const std::string& dataFolder) {
    return std::clamp(systemValue(readSystemValues(dataFolder), SYS_STAMINA), 0, 32767);
}

}  // namespace server::game
