/*
 * Lays out the picker's grid and turns boxed bag items into TradeTabItem cells, reusing a cell
 * through setInfo when its data changes.
 */
#include "features/market/Module/Trade/view/TradeTabList.h"

#include <memory>

#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/market/Module/Trade/view/TradeTabItem.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::Trade::view {

namespace {
// The box must hold exactly TradeTabItem::Item, the shared pointer type the picker boxes; a value
// without one gives a null item.
TradeTabItem::Item unbox(const runtime::Value& data) {
    const TradeTabItem::Item* item = data.unbox<TradeTabItem::Item>();
    return item ? *item : nullptr;
}
}  // namespace

TradeTabList::TradeTabList(engine::display::DisplayObject* container) : SimpleList(container) {
    barGap = BAR_GAP;
    pageSize = PAGE;
}

void TradeTabList::created() {
    SimpleList::created();
    if (auto* help = scrollHelp()) help->setIsTween(true);
}

// The measures are set before the base method runs, so that it works with this grid's values: 4
// rows of 5 make the 20 cells of PAGE.
void TradeTabList::initGirdArgs() {
    _row = ROWS;
    _col = COLS;
    _rowGap = GAP;
    _colGap = GAP;
    _rowSide = ROW_SIDE;
    _colSide = COL_SIDE;
    SimpleList::initGirdArgs();
}

TradeTabList::DisplayObjectPtr TradeTabList::fillCell(const runtime::Value& item) {
    return std::make_shared<TradeTabItem>(unbox(item));
}

void TradeTabList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) {
    if (auto* item = dynamic_cast<TradeTabItem*>(cell.get())) item->setInfo(unbox(data));
}

}  // namespace Module::Trade::view
