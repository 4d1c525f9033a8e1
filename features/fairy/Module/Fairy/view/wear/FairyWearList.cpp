/*
 * Fills the list with FairyItem cells, copying the list's mode into each new cell; updateCell only
 * swaps the fairy, so a reused cell keeps its first mode.
 */
#include "features/fairy/Module/Fairy/view/wear/FairyWearList.h"

#include "features/fairy/Module/Fairy/view/FairyItem.h"

namespace Module::Fairy::view::wear {

FairyWearList::DisplayObjectPtr FairyWearList::fillCell(const runtime::Value& item) {
    auto cell = std::make_shared<FairyItem>(itemOf(item));
    cell->mode = mode;
    return cell;
}

void FairyWearList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto* item = dynamic_cast<FairyItem*>(cell.get())) item->setInfo(itemOf(data));
}

}  // namespace Module::Fairy::view::wear
