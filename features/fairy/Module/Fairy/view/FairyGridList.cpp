/*
 * Sets up a vertically scrolling, paged grid and feeds it items wrapped as runtime values. show
 * keeps the wrapper of each item between calls, and itemOf turns a wrapper back into its item.
 */
#include "features/fairy/Module/Fairy/view/FairyGridList.h"

#include "features/item/Module/Item/Record/ItemBase.h"
#include "ui/common/uiComponents/data/DataProvider.h"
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

// Gives null when the value does not hold an Item.
FairyGridList::Item FairyGridList::itemOf(const runtime::Value& row) {
    const auto* item = row.unbox<Item>();
    return item ? *item : nullptr;
}

void FairyGridList::show(const std::vector<Item>& items) {
    auto rows = std::make_shared<runtime::Array>();
    rows->reserve(items.size());
    std::map<const Module::Item::Record::ItemBase*, runtime::Value> kept;
    for (const auto& item : items) {
        // An item already in the last list gets its earlier row value, so the data provider sees
        // the same value again instead of a new box around the same item.
        auto known = mRowOf.find(item.get());
        const auto& row = kept[item.get()] = known != mRowOf.end() ? known->second : FairyGridList::row(item);
        rows->push_back(row);
    }
    // Only items of the current list stay in the map; wrappers of items that left it are dropped
    // here.
    mRowOf.swap(kept);
    data()->update(runtime::Value(rows));
}

}  // namespace Module::Fairy::view
