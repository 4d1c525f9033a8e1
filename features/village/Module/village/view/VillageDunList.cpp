/*
 * Turns mine records into VillageDunItem slots: a new cell is built around its record, and a cell
 * already on screen takes the new record through setInfo, which changes no pictures. A renderer of
 * another class is passed over.
 */
#include "features/village/Module/village/view/VillageDunList.h"

#include "features/village/Module/village/view/VillageDunItem.h"
#include "net/Socket/villageCmd/SCMD5000Info.h"

namespace Module::village::view {

VillageDunList::VillageDunList() : LMList(CELL_WIDTH, CELL_HEIGHT, PAGE_SIZE, 0, 1, 1, 0, 0) {}

std::shared_ptr<Socket::villageCmd::SCMD5000Info> VillageDunList::recordOf(const runtime::Value& data) {
    return data.as<Socket::villageCmd::SCMD5000Info>();
}

VillageDunList::DisplayObjectPtr VillageDunList::fillCell(const runtime::Value& data) {
    return std::make_shared<VillageDunItem>(recordOf(data));
}

void VillageDunList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    if (auto* slot = dynamic_cast<VillageDunItem*>(renderer.get())) slot->setInfo(recordOf(data));
}

void VillageDunList::unfillCell(const DisplayObjectPtr& renderer) {
    // Only the bus listening ends here; the slot object itself is not disposed.
    if (auto* slot = dynamic_cast<VillageDunItem*>(renderer.get())) slot->remove();
}

}  // namespace Module::village::view
