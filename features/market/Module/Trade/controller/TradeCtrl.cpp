#include "features/market/Module/Trade/controller/TradeCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::Trade::controller {

namespace {

std::shared_ptr<TradeCtrl>& tradeCtrlSlot() {
    static std::shared_ptr<TradeCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<TradeCtrl> TradeCtrl::getInstance() {
    auto& instance = tradeCtrlSlot();
    if (!instance) instance = std::make_shared<TradeCtrl>();
    return instance;
}

void TradeCtrl::resetInstance() {
    auto& instance = tradeCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

TradeCtrl::TradeCtrl() {
    if (tradeCtrlSlot()) throw runtime::Error("TradeCtrl is a singleton!");
}

void TradeCtrl::disposeStatic() {
    auto instance = tradeCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    tradeCtrlSlot().reset();
}

}  // namespace Module::Trade::controller
