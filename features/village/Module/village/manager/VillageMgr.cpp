#include "features/village/Module/village/manager/VillageMgr.h"

namespace Module::village::manager {

VillageMgr::VillageMgr() = default;

}  // namespace Module::village::manager
