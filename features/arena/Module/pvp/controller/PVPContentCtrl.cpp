#include "features/arena/Module/pvp/controller/PVPContentCtrl.h"

namespace Module::pvp::controller {

PVPContentCtrl::PVPContentCtrl() = default;

}  // namespace Module::pvp::controller
