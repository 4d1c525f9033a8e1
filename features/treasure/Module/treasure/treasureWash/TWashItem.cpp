/*
 * Matches a world id against the one select_dic holds for this cell's mode; an id below 1, meaning
 * no treasure, never matches.
 */
#include "features/treasure/Module/treasure/treasureWash/TWashItem.h"

#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"

namespace Module::treasure::treasureWash {

bool TWashItem::isChosen(int32_t worldId) const {
    const auto& chosen = Module::emblem::Manager::EmblemMgr::getInstance()->select_dic;
    auto it = chosen.find(mode);
    return it != chosen.end() && it->second == worldId && worldId >= 1;
}

}  // namespace Module::treasure::treasureWash
