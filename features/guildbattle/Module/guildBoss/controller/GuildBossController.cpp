#include "features/guildbattle/Module/guildBoss/controller/GuildBossController.h"

#include "net/Socket/guildBossCmd/CCMD1156.h"
#include "net/Socket/guildBossCmd/CCMD1163.h"
#include "platform/runtime/lang/Error.h"

namespace Module::guildBoss::controller {

namespace {

std::shared_ptr<GuildBossController>& guildBossControllerSlot() {
    static std::shared_ptr<GuildBossController> instance;
    return instance;
}

}  // namespace

std::shared_ptr<GuildBossController> GuildBossController::getInstance() {
    auto& instance = guildBossControllerSlot();
    if (!instance) instance = std::make_shared<GuildBossController>();
    return instance;
}

void GuildBossController::resetInstance() {
    auto& instance = guildBossControllerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

GuildBossController::GuildBossController() {
    if (guildBossControllerSlot()) throw runtime::Error("GuildBossController is a singleton!");
}

void GuildBossController::disposeStatic() {
    auto instance = guildBossControllerSlot();
    if (instance.get() != this) return;
    dispose();
    guildBossControllerSlot().reset();
}

void GuildBossController::toGetOrSetIndex(int32_t type, int32_t index) {
    auto message = std::make_shared<Socket::guildBossCmd::CCMD1163>();
    message->a_type = Socket::Int8(type);
    message->b_index = Socket::Int8(index);
    send(message);
}

void GuildBossController::toGetServerBossInfo() { send(std::make_shared<Socket::guildBossCmd::CCMD1156>()); }

}  // namespace Module::guildBoss::controller
