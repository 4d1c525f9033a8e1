#include "features/guild/Module/Guild/controller/GuildContentCtrl.h"

namespace Module::Guild::controller {

GuildContentCtrl::GuildContentCtrl() = default;

}  // namespace Module::Guild::controller
