/*
 * Supplies the row hooks of the listing lists: a boxed listing becomes a new TradeItem, and a
 * reused row of that type takes new data.
 */
#include "features/market/Module/Trade/view/TradeList.h"

#include "features/market/Module/Trade/view/TradeItem.h"

namespace Module::Trade::view {

TradeList::DisplayObjectPtr TradeList::fillCell(const runtime::Value& data) {
    return std::make_shared<TradeItem>(unbox(data));
}

void TradeList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    if (auto* row = dynamic_cast<TradeItem*>(renderer.get())) row->setInfo(unbox(data));
}

}  // namespace Module::Trade::view
