#include "features/market/Module/market/controller/MarketCtrl.h"

#include "net/Socket/itemCmd/CCMD1243.h"
#include "platform/runtime/lang/Error.h"

namespace Module::market::controller {

namespace {

std::shared_ptr<MarketCtrl>& marketCtrlSlot() {
    static std::shared_ptr<MarketCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<MarketCtrl> MarketCtrl::getInstance() {
    auto& instance = marketCtrlSlot();
    if (!instance) instance = std::make_shared<MarketCtrl>();
    return instance;
}

void MarketCtrl::resetInstance() {
    auto& instance = marketCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

MarketCtrl::MarketCtrl() {
    if (marketCtrlSlot()) throw runtime::Error("MarketCtrl is a singleton!");
}

void MarketCtrl::disposeStatic() {
    auto instance = marketCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    marketCtrlSlot().reset();
}

void MarketCtrl::toGetMarketCfgList() { send(std::make_shared<Socket::itemCmd::CCMD1243>()); }

}  // namespace Module::market::controller
