#include "features/herogrowth/Module/YingLingNew/YLDeliver/controller/YLDeliverCtrl.h"

namespace Module::YingLingNew::YLDeliver::controller {

YLDeliverCtrl::YLDeliverCtrl() = default;

}  // namespace Module::YingLingNew::YLDeliver::controller
