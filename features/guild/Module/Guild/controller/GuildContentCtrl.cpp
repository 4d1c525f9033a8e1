#include "features/guild/Module/Guild/controller/GuildContentCtrl.h"

namespace Module::Guild::controller {

GuildContentCtrl::GuildContentCtrl() = default;

void GuildContentCtrl::openGuildUI(int32_t) {}

}  // namespace Module::Guild::controller
