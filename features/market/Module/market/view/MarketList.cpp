/*
 * Builds a MarketItem for a new cell and refills an existing one through setInfo, so a row can
 * outlive the good it first showed.
 */
#include "features/market/Module/market/view/MarketList.h"

#include "features/market/Module/market/view/MarketItem.h"

namespace Module::market::view {

MarketList::DisplayObjectPtr MarketList::fillCell(const runtime::Value& data) {
    return std::make_shared<MarketItem>(unbox(data));
}

void MarketList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    if (auto* row = dynamic_cast<MarketItem*>(renderer.get())) row->setInfo(unbox(data));
}

}  // namespace Module::market::view
