#include "features/emblem/Module/emblem/wear/EmblemList.h"

#include "features/emblem/Module/emblem/wear/EmblemItem.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::emblem::wear {

EmblemList::EmblemList(engine::display::DisplayObject* container) : SimpleList(container) {
    barGap = 0;
    if (auto* help = scrollHelp()) {
        help->direction = ::common::uiComponents::help::ScrollPanelHelp::VERTICAL;
        help->setIsTween(true);
    }
    setIsShowScrollBar(true);
    pageSize = PAGE;
}

void EmblemList::initGirdArgs() {
    _rowGap = 0;
    _colGap = 0;
    _row = ROWS;
    _col = COLUMNS;
    _rowSide = CELL_HEIGHT;
    _colSide = CELL_WIDTH;
    SimpleList::initGirdArgs();
}

runtime::Value EmblemList::row(const Item& item) { return runtime::Value::box(item); }

EmblemList::Item EmblemList::itemOf(const runtime::Value& row) {
    const auto* item = row.unbox<Item>();
    return item ? *item : nullptr;
}

EmblemList::DisplayObjectPtr EmblemList::fillCell(const runtime::Value& item) {
    auto cell = std::make_shared<EmblemItem>(itemOf(item));
    cell->mode = mode;
    return cell;
}

void EmblemList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto* item = dynamic_cast<EmblemItem*>(cell.get())) item->setInfo(itemOf(data));
}

}  // namespace Module::emblem::wear
