/*
 * Supplies the list with ShopItem rows and refills them through setInfo, which also restarts their
 * countdown.
 */
#include "features/shop/Module/smshop/view/SmShopList.h"

#include "features/shop/Module/smshop/view/ShopItem.h"

namespace Module::smshop::view {

SmShopList::DisplayObjectPtr SmShopList::fillCell(const runtime::Value& data) {
    auto row = std::make_shared<ShopItem>();
    row->setInfo(unbox(data));
    return row;
}

void SmShopList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    if (auto* row = dynamic_cast<ShopItem*>(renderer.get())) row->setInfo(unbox(data));
}

// A row taken out of its cell must stop counting, or it would still request the list when its
// offer ended.
void SmShopList::unfillCell(const DisplayObjectPtr& renderer) {
    if (auto* row = dynamic_cast<ShopItem*>(renderer.get())) row->stopCountdown();
}

// Reaches just the rows on stage; the others were stopped when they were unfilled.
void SmShopList::stopCountdowns() {
    for (const auto& item : onStageItems())
        if (auto* row = dynamic_cast<ShopItem*>(item.DisplayItem.get())) row->stopCountdown();
}

}  // namespace Module::smshop::view
