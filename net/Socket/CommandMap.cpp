#include "net/Socket/CommandMap.h"

#include "net/Socket/Message.h"
#include "net/Socket/MessageBody.h"

namespace Socket {

CommandMap& CommandMap::getInstance() {
    static CommandMap instance;
    return instance;
}

CommandMap::CommandMap(bool withCatalogue) {
    if (!withCatalogue) return;
    // Bodies of these ids are zlib streams; none has a class.
    for (int32_t id : {12002, 15010, 15017, 30000}) addCompressed(id);
    loginCmd::registerCommands(*this);
    sysCmd::registerCommands(*this);
    itemCmd::registerCommands(*this);
    economyCmd::registerCommands(*this);
    vipCmd::registerCommands(*this);
    tradeCmd::registerCommands(*this);
    chatCmd::registerCommands(*this);
    friendCmd::registerCommands(*this);
    mailCmd::registerCommands(*this);
    smshop::registerCommands(*this);
    investPlan::registerCommands(*this);
    dailyawardCmd::registerCommands(*this);
    chongbangCmd::registerCommands(*this);
    title::registerCommands(*this);
    falseBattleCmd::registerCommands(*this);
    copyCmd::registerCommands(*this);
    fightCmd::registerCommands(*this);
    yinglingCmd::registerCommands(*this);
    ylexchange::registerCommands(*this);
    vocationAwake::registerCommands(*this);
    minorFightCmd::registerCommands(*this);
    storyCmd::registerCommands(*this);
    activeReward::registerCommands(*this);
    guildCmd::registerCommands(*this);
    guildBossCmd::registerCommands(*this);
    rankCmd::registerCommands(*this);
    chengjiu::registerCommands(*this);
    continueLoginReward::registerCommands(*this);
    welfareCmd::registerCommands(*this);
    bosstest::registerCommands(*this);
    bossAttackCmd::registerCommands(*this);
    airbossCmd::registerCommands(*this);
    gemcopyCmd::registerCommands(*this);
    hzcopyCmd::registerCommands(*this);
    ylhouse::registerCommands(*this);
    pvpCmd::registerCommands(*this);
    arena::registerCommands(*this);
    villageCmd::registerCommands(*this);
    taskCmd::registerCommands(*this);
    lianji::registerCommands(*this);
    tujian::registerCommands(*this);
    fairyCmd::registerCommands(*this);
    caveCmd::registerCommands(*this);
}

std::shared_ptr<Message> CommandMap::getCMDObject(int32_t id) const {
    const ClassInfo* info = classOf(id);
    return info ? info->make() : nullptr;
}

const ClassInfo* CommandMap::classOf(int32_t id) const {
    auto it = mClasses.find(id);
    return it == mClasses.end() ? nullptr : it->second;
}

std::optional<RequestBody> CommandMap::requestBody(int32_t id) const {
    auto it = mRequests.find(id);
    if (it == mRequests.end()) return std::nullopt;
    return it->second;
}

bool CommandMap::fitsRequest(int32_t id, const MessageBody& body) const {
    auto declared = requestBody(id);
    if (!declared) return true;
    const auto& v = body.value();
    switch (*declared) {
        case RequestBody::Empty: return body.empty();
        case RequestBody::Int: return std::holds_alternative<int32_t>(v);
        case RequestBody::Int8: return std::holds_alternative<Int8>(v);
        case RequestBody::Int16: return std::holds_alternative<Int16>(v);
        case RequestBody::Int32: return std::holds_alternative<Int32>(v);
        case RequestBody::String: return std::holds_alternative<std::string>(v);
    }
    return false;
}

}  // namespace Socket
