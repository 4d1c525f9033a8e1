#include "features/tower/Module/gemcopy/controller/GemcopyCtrl.h"

namespace Module::gemcopy::controller {

GemcopyCtrl::GemcopyCtrl() = default;

void GemcopyCtrl::reqAutoInfo() { send(CMD_AUTO_BATTLE); }

}  // namespace Module::gemcopy::controller
