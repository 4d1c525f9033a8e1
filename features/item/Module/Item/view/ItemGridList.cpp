/*
 * Sets up a vertical, paged list whose cell sizes come from the Grid a derived class passes in.
 * show turns records into rows and hands them to the data provider, reusing the row of a record
 * that was in the previous listing.
 */
#include "features/item/Module/Item/view/ItemGridList.h"

#include "features/item/Module/Item/Record/ItemBase.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::Item::view {

ItemGridList::ItemGridList(engine::display::DisplayObject* container, Grid grid) : SimpleList(container), mGrid(grid) {
    barGap = 0;
    if (auto* help = scrollHelp()) {
        help->direction = ::common::uiComponents::help::ScrollPanelHelp::VERTICAL;
        help->setIsTween(true);
    }
    setIsShowScrollBar(true);
    pageSize = PAGE;
}

void ItemGridList::initGirdArgs() {
    _rowGap = mGrid.rowGap;
    _colGap = 0;
    _row = mGrid.rows;
    _col = mGrid.columns;
    _rowSide = mGrid.cellHeight;
    _colSide = mGrid.cellWidth;
    // Called last, so the base works with the sizes set above.
    SimpleList::initGirdArgs();
}

runtime::Value ItemGridList::row(const Item& item) { return runtime::Value::box(item); }

ItemGridList::Item ItemGridList::itemOf(const runtime::Value& row) {
    const auto* item = row.unbox<Item>();
    return item ? *item : nullptr;
}

void ItemGridList::show(const std::vector<Item>& items) {
    auto rows = std::make_shared<runtime::Array>();
    rows->reserve(items.size());
    std::map<const Record::ItemBase*, runtime::Value> kept;
    for (const auto& item : items) {
        auto known = mRowOf.find(item.get());
        // After a listing of A and B, showing B and C reuses B's row and boxes C anew; A's row
        // goes with the swap below.
        const auto& row = kept[item.get()] = known != mRowOf.end() ? known->second : ItemGridList::row(item);
        rows->push_back(row);
    }
    mRowOf.swap(kept);
    data()->update(runtime::Value(rows));
}

}  // namespace Module::Item::view
