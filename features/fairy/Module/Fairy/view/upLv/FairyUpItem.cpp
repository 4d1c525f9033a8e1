/*
 * Works out a food cell's tick at every call by searching FairyMgr's _eatItems for the cell's
 * world_id, so no tick is stored here.
 */
#include "features/fairy/Module/Fairy/view/upLv/FairyUpItem.h"

#include <algorithm>

#include "features/fairy/Module/Fairy/manager/FairyMgr.h"
#include "features/item/Module/Item/Record/ItemBase.h"

namespace Module::Fairy::view::upLv {

bool FairyUpItem::checked() const {
    if (!vo() || vo()->world_id <= 0) return false;
    const auto& eat = manager::FairyMgr::getInstance()->_eatItems;
    return std::find(eat.begin(), eat.end(), vo()->world_id) != eat.end();
}

}  // namespace Module::Fairy::view::upLv
