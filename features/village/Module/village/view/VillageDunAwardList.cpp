/*
 * Sets up a single-column list whose cells are VillageDunAwardItem rows. fillCell builds a row
 * from a record, and updateCell gives an existing row another one through setInfo, so a row must
 * be able to change its content completely.
 */
#include "features/village/Module/village/view/VillageDunAwardList.h"

#include <memory>

#include "features/village/Module/village/view/VillageDunAwardItem.h"
#include "net/Socket/villageCmd/SCMD5006Info.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::village::view {

VillageDunAwardList::VillageDunAwardList(engine::display::DisplayObject* container) : SimpleList(container) {
    barGap = BAR_GAP;
}

void VillageDunAwardList::created() {
    SimpleList::created();
    setIsShowScrollBar(true);
    if (auto* help = scrollHelp()) help->setIsTween(true);
}

void VillageDunAwardList::initGirdArgs() {
    _row = ROWS;
    _col = 1;
    // Row height and width come from the item class, so the grid follows when the row's size
    // changes there. Four rows of 129 with three gaps of 5 take 531.
    _rowSide = VillageDunAwardItem::HEIGHT;
    _colSide = VillageDunAwardItem::WIDTH;
    _rowGap = ROW_GAP;
    _colGap = COLUMN_GAP;
    SimpleList::initGirdArgs();
}

VillageDunAwardList::DisplayObjectPtr VillageDunAwardList::fillCell(const runtime::Value& item) {
    return std::make_shared<VillageDunAwardItem>(item.as<Socket::villageCmd::SCMD5006Info>());
}

void VillageDunAwardList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto* row = dynamic_cast<VillageDunAwardItem*>(cell.get()))
        row->setInfo(data.as<Socket::villageCmd::SCMD5006Info>());
}

}  // namespace Module::village::view
