#include "features/fairy/Module/Fairy/view/upLv/FairyUpList.h"

#include "features/fairy/Module/Fairy/view/upLv/FairyUpItem.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::Fairy::view::upLv {

FairyUpList::FairyUpList(engine::display::DisplayObject* container) : SimpleList(container) {
    barGap = 0;
    if (auto* help = scrollHelp()) {
        help->direction = ::common::uiComponents::help::ScrollPanelHelp::VERTICAL;
        help->setIsTween(true);
    }
    setIsShowScrollBar(true);
    pageSize = PAGE;
}

void FairyUpList::initGirdArgs() {
    _rowGap = ROW_GAP;
    _colGap = 0;
    _row = ROWS;
    _col = COLUMNS;
    _rowSide = CELL_HEIGHT;
    _colSide = CELL_WIDTH;
    SimpleList::initGirdArgs();
}

runtime::Value FairyUpList::row(const Item& item) { return runtime::Value::box(item); }

FairyUpList::Item FairyUpList::itemOf(const runtime::Value& row) {
    const auto* item = row.unbox<Item>();
    return item ? *item : nullptr;
}

FairyUpList::DisplayObjectPtr FairyUpList::fillCell(const runtime::Value& item) {
    return std::make_shared<FairyUpItem>(itemOf(item));
}

void FairyUpList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto* item = dynamic_cast<FairyUpItem*>(cell.get())) item->setInfo(itemOf(data));
}

}  // namespace Module::Fairy::view::upLv
