#include "features/guild/Module/Guild/model/GuildManager.h"

#include "platform/runtime/lang/Error.h"

namespace Module::Guild::model {

namespace {

std::shared_ptr<GuildManager>& guildManagerSlot() {
    static std::shared_ptr<GuildManager> instance;
    return instance;
}

}  // namespace

std::shared_ptr<GuildManager> GuildManager::getInstance() {
    auto& instance = guildManagerSlot();
    if (!instance) instance = std::make_shared<GuildManager>();
    return instance;
}

void GuildManager::resetInstance() {
    auto& instance = guildManagerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

GuildManager::GuildManager() {
    if (guildManagerSlot()) throw runtime::Error("GuildManager is a singleton!");
}

}  // namespace Module::Guild::model
