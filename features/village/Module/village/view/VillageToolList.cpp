/*
 * Lays the tools out as a scrolling grid and turns each data value into a cell. toolOf unpacks the
 * tool row from a value; fillCell makes a new cell from it, and updateCell puts another row into a
 * cell that exists.
 */
#include "features/village/Module/village/view/VillageToolList.h"

#include "features/village/Module/village/view/VillageToolItem.h"
#include "features/village/Module/village/vo/VillageToolCfg.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::village::view {

VillageToolList::VillageToolList(engine::display::DisplayObject* container) : SimpleList(container) {
    barGap = 0;
    pageSize = PAGE_SIZE;
}

void VillageToolList::created() {
    SimpleList::created();
    setIsShowScrollBar(true);
    if (auto* help = scrollHelp()) help->setIsTween(true);
}

std::shared_ptr<vo::VillageToolCfg> VillageToolList::toolOf(const runtime::Value& data) {
    return data.as<vo::VillageToolCfg>();
}

void VillageToolList::initGirdArgs() {
    _row = ROWS;
    _col = COLUMNS;
    _rowSide = VillageToolItem::HEIGHT;
    _colSide = VillageToolItem::WIDTH;
    _rowGap = 0;
    _colGap = 0;
    // The grid's fields are set before the base's step runs: 5 rows of 2 cells, each 105 wide and
    // 100 high, without gaps.
    SimpleList::initGirdArgs();
}

VillageToolList::DisplayObjectPtr VillageToolList::fillCell(const runtime::Value& item) {
    return std::make_shared<VillageToolItem>(toolOf(item));
}

void VillageToolList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    // A null cell or one of another type fails the cast and is left alone.
    if (auto* tool = dynamic_cast<VillageToolItem*>(cell.get())) tool->setInfo(toolOf(data));
}

}  // namespace Module::village::view
