#include "features/fairy/Module/Fairy/view/FairyGridList.h"

#include "features/item/Module/Item/Record/ItemBase.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::Fairy::view {

FairyGridList::FairyGridList(engine::display::DisplayObject* container, int32_t rows)
    : SimpleList(container), mRows(rows) {
    barGap = 0;
    if (auto* help = scrollHelp()) {
        help->direction = ::common::uiComponents::help::ScrollPanelHelp::VERTICAL;
        help->setIsTween(true);
    }
    setIsShowScrollBar(true);
    pageSize = PAGE;
}

void FairyGridList::initGirdArgs() {
    _rowGap = ROW_GAP;
    _colGap = 0;
    _row = mRows;
    _col = COLUMNS;
    _rowSide = CELL_HEIGHT;
    _colSide = CELL_WIDTH;
    SimpleList::initGirdArgs();
}

runtime::Value FairyGridList::row(const Item& item) { return runtime::Value::box(item); }

FairyGridList::Item FairyGridList::itemOf(const runtime::Value& row) {
    const auto* item = row.unbox<Item>();
    return item ? *item : nullptr;
}

}  // namespace Module::Fairy::view
