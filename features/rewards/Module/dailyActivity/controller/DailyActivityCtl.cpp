#include "features/rewards/Module/dailyActivity/controller/DailyActivityCtl.h"

namespace Module::dailyActivity::controller {

DailyActivityCtl::DailyActivityCtl() = default;

}  // namespace Module::dailyActivity::controller
