#include "features/village/Module/village/controller/VillageCtrl.h"

namespace Module::village::controller {

VillageCtrl::VillageCtrl() = default;

}  // namespace Module::village::controller
