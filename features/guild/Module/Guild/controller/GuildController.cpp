#include "features/guild/Module/Guild/controller/GuildController.h"

#include "features/guild/Module/Guild/model/GuildManager.h"
#include "net/Socket/guildCmd/CCMD1155.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "services/common/BaseData/BaseInt.h"

namespace Module::Guild::controller {

GuildController::GuildController() {
    mSubs += on(this, &GuildController::handle1100);
}

void GuildController::dispose() {
    mSubs.clear();
    MGController::dispose();
}

void GuildController::init() {
    send1100();
    _Socket->sendMessage(CMD_GUILD_CHAT, common::BaseData::Int8(0));
}

void GuildController::send1100() { _Socket->sendMessage(CMD_GUILD_STATE, common::BaseData::Int8(0)); }

void GuildController::handle1100(const std::shared_ptr<Socket::guildCmd::SCMD1100>& message) {
    model::GuildManager::getInstance()->setHelpInfo(message);
}

void GuildController::toGetBuildNotic(int32_t count) {
    auto message = std::make_shared<Socket::guildCmd::CCMD1155>();
    message->a_showNoticNum = Socket::Int16(count);
    send(message);
}

}  // namespace Module::Guild::controller
