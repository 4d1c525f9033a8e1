/*
 * Makes FairyUpItem cells for the food grid and, when a cell is updated, only swaps the fairy it
 * shows; a cell of another type is left alone.
 */
#include "features/fairy/Module/Fairy/view/upLv/FairyUpList.h"

#include "features/fairy/Module/Fairy/view/upLv/FairyUpItem.h"

namespace Module::Fairy::view::upLv {

FairyUpList::DisplayObjectPtr FairyUpList::fillCell(const runtime::Value& item) {
    return std::make_shared<FairyUpItem>(itemOf(item));
}

void FairyUpList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto* item = dynamic_cast<FairyUpItem*>(cell.get())) item->setInfo(itemOf(data));
}

}  // namespace Module::Fairy::view::upLv
