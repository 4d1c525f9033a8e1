#include "features/hero/Module/YingLingNew/YLZhuanZhi/controller/YLZhuanZhiCtrl.h"

namespace Module::YingLingNew::YLZhuanZhi::controller {

YLZhuanZhiCtrl::YLZhuanZhiCtrl() = default;

}  // namespace Module::YingLingNew::YLZhuanZhi::controller
