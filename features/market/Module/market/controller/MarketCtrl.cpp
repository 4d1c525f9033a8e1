#include "features/market/Module/market/controller/MarketCtrl.h"

#include "net/Socket/itemCmd/CCMD1243.h"

namespace Module::market::controller {

MarketCtrl::MarketCtrl() = default;

void MarketCtrl::toGetMarketCfgList() { send(std::make_shared<Socket::itemCmd::CCMD1243>()); }

}  // namespace Module::market::controller
