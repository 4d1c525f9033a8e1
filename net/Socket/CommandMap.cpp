#include "net/Socket/CommandMap.h"

#include "net/Socket/Message.h"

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
}

std::shared_ptr<Message> CommandMap::getCMDObject(int32_t id) const {
    const ClassInfo* info = classOf(id);
    return info ? info->make() : nullptr;
}

const ClassInfo* CommandMap::classOf(int32_t id) const {
    auto it = mClasses.find(id);
    return it == mClasses.end() ? nullptr : it->second;
}

}  // namespace Socket
