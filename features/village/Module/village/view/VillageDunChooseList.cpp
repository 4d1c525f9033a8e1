#include "features/village/Module/village/view/VillageDunChooseList.h"

#include <memory>

#include "features/village/Module/village/view/VillageDunChooseItem.h"

namespace Module::village::view {

VillageDunChooseList::VillageDunChooseList()
    : LMList(VillageDunChooseItem::WIDTH, VillageDunChooseItem::HEIGHT, PAGE_SIZE, 0, 1, 1, 0, 0) {}

VillageDunChooseList::DisplayObjectPtr VillageDunChooseList::fillCell(const runtime::Value& data) {
    auto cell = std::make_shared<VillageDunChooseItem>();
    cell->setInfo(data.toInt());
    return cell;
}

void VillageDunChooseList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    if (auto cell = std::dynamic_pointer_cast<VillageDunChooseItem>(renderer)) cell->setInfo(data.toInt());
}

}  // namespace Module::village::view
