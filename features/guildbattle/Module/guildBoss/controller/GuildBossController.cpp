#include "features/guildbattle/Module/guildBoss/controller/GuildBossController.h"

#include "net/Socket/guildBossCmd/CCMD1156.h"
#include "net/Socket/guildBossCmd/CCMD1163.h"

namespace Module::guildBoss::controller {

GuildBossController::GuildBossController() = default;

void GuildBossController::toGetOrSetIndex(int32_t type, int32_t index) {
    auto message = std::make_shared<Socket::guildBossCmd::CCMD1163>();
    message->a_type = Socket::Int8(type);
    message->b_index = Socket::Int8(index);
    send(message);
}

void GuildBossController::toGetServerBossInfo() { send(std::make_shared<Socket::guildBossCmd::CCMD1156>()); }

}  // namespace Module::guildBoss::controller
