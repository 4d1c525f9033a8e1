#include "features/tower/Module/huizhangcopy/controller/HZCopyCtrl.h"

#include "net/Socket/ylhouse/CCMD4900.h"
#include "net/Socket/ylhouse/CCMD4901.h"

namespace Module::huizhangcopy::controller {

HZCopyCtrl::HZCopyCtrl() = default;

void HZCopyCtrl::toGetTimeAndCD() { send(std::make_shared<Socket::ylhouse::CCMD4900>()); }

void HZCopyCtrl::toGetYingLingDianInfo() { send(std::make_shared<Socket::ylhouse::CCMD4901>()); }

}  // namespace Module::huizhangcopy::controller
