#include "features/cave/Module/cave/controller/CaveCtrl.h"

namespace Module::cave::controller {

CaveCtrl::CaveCtrl() = default;

void CaveCtrl::reqCaveInfo() { send(CMD_CAVE_STATE); }

}  // namespace Module::cave::controller
