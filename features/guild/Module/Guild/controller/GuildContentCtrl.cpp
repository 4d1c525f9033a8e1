#include "features/guild/Module/Guild/controller/GuildContentCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::Guild::controller {

namespace {

std::shared_ptr<GuildContentCtrl>& guildContentCtrlSlot() {
    static std::shared_ptr<GuildContentCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<GuildContentCtrl> GuildContentCtrl::getInstance() {
    auto& instance = guildContentCtrlSlot();
    if (!instance) instance = std::make_shared<GuildContentCtrl>();
    return instance;
}

void GuildContentCtrl::resetInstance() {
    auto& instance = guildContentCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

GuildContentCtrl::GuildContentCtrl() {
    if (guildContentCtrlSlot()) throw runtime::Error("GuildContentCtrl is a singleton!");
}

void GuildContentCtrl::disposeStatic() {
    auto instance = guildContentCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    guildContentCtrlSlot().reset();
}

}  // namespace Module::Guild::controller
