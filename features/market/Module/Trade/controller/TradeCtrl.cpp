#include "features/market/Module/Trade/controller/TradeCtrl.h"

namespace Module::Trade::controller {

TradeCtrl::TradeCtrl() = default;

}  // namespace Module::Trade::controller
