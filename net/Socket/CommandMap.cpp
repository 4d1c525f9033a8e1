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

}  // namespace Socket
