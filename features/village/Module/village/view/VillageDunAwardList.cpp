#include "features/village/Module/village/view/VillageDunAwardList.h"

#include <memory>

#include "features/village/Module/village/view/VillageDunAwardItem.h"
#include "net/Socket/villageCmd/SCMD5006Info.h"

namespace Module::village::view {

VillageDunAwardList::VillageDunAwardList(engine::display::DisplayObject* container) : SimpleList(container) {}

void VillageDunAwardList::initGirdArgs() {
    _row = ROWS;
    _col = 1;
    _rowSide = VillageDunAwardItem::HEIGHT;
    _colSide = VillageDunAwardItem::WIDTH;
    SimpleList::initGirdArgs();
}

VillageDunAwardList::DisplayObjectPtr VillageDunAwardList::fillCell(const runtime::Value& item) {
    auto cell = std::make_shared<VillageDunAwardItem>();
    cell->setInfo(item.as<Socket::villageCmd::SCMD5006Info>());
    return cell;
}

void VillageDunAwardList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto row = std::dynamic_pointer_cast<VillageDunAwardItem>(cell))
        row->setInfo(data.as<Socket::villageCmd::SCMD5006Info>());
}

}  // namespace Module::village::view
