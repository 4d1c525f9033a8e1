/*
 * Supplies the grid with emblem cells, making new ones and refilling existing ones through
 * setInfo.
 */
#include "features/emblem/Module/emblem/wear/EmblemList.h"

#include "features/emblem/Module/emblem/wear/EmblemItem.h"

namespace Module::emblem::wear {

EmblemList::DisplayObjectPtr EmblemList::fillCell(const runtime::Value& item) {
    auto cell = std::make_shared<EmblemItem>(itemOf(item));
    // Set before the cell is handed over, because checked() reads it when drawing the mark.
    cell->mode = mode;
    return cell;
}

void EmblemList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto* item = dynamic_cast<EmblemItem*>(cell.get())) item->setInfo(itemOf(data));
}

}  // namespace Module::emblem::wear
