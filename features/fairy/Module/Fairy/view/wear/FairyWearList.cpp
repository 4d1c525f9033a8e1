#include "features/fairy/Module/Fairy/view/wear/FairyWearList.h"

#include "features/fairy/Module/Fairy/view/FairyItem.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::Fairy::view::wear {

FairyWearList::FairyWearList(engine::display::DisplayObject* container) : SimpleList(container) {
    barGap = 0;
    if (auto* help = scrollHelp()) {
        help->direction = ::common::uiComponents::help::ScrollPanelHelp::VERTICAL;
        help->setIsTween(true);
    }
    setIsShowScrollBar(true);
    pageSize = PAGE;
}

void FairyWearList::initGirdArgs() {
    _rowGap = ROW_GAP;
    _colGap = 0;
    _row = ROWS;
    _col = COLUMNS;
    _rowSide = CELL_HEIGHT;
    _colSide = CELL_WIDTH;
    SimpleList::initGirdArgs();
}

runtime::Value FairyWearList::row(const Item& item) { return runtime::Value::box(item); }

FairyWearList::Item FairyWearList::itemOf(const runtime::Value& row) {
    const auto* item = row.unbox<Item>();
    return item ? *item : nullptr;
}

FairyWearList::DisplayObjectPtr FairyWearList::fillCell(const runtime::Value& item) {
    auto cell = std::make_shared<FairyItem>(itemOf(item));
    cell->mode = mode;
    return cell;
}

void FairyWearList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto* item = dynamic_cast<FairyItem*>(cell.get())) item->setInfo(itemOf(data));
}

}  // namespace Module::Fairy::view::wear
