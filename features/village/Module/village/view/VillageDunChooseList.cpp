/*
 * Builds a VillageDunChooseItem for a row's hero id and gives an existing row its new id through
 * setInfo, so a row can change hero without being rebuilt.
 */
#include "features/village/Module/village/view/VillageDunChooseList.h"

#include <memory>

#include "features/village/Module/village/view/VillageDunChooseItem.h"

namespace Module::village::view {

VillageDunChooseList::VillageDunChooseList()
    : LMList(VillageDunChooseItem::WIDTH, VillageDunChooseItem::HEIGHT, PAGE_SIZE, 0, 1, 1, 0, 0) {}

VillageDunChooseList::DisplayObjectPtr VillageDunChooseList::fillCell(const runtime::Value& data) {
    return std::make_shared<VillageDunChooseItem>(data.toInt());
}

void VillageDunChooseList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    // A renderer of another type is left alone.
    if (auto* cell = dynamic_cast<VillageDunChooseItem*>(renderer.get())) cell->setInfo(data.toInt());
}

}  // namespace Module::village::view
