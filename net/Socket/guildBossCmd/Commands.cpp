// Server messages of the guildBossCmd package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/guildBossCmd/SCMD1156.h"
#include "net/Socket/guildBossCmd/SCMD1157.h"
#include "net/Socket/guildBossCmd/SCMD1158.h"
#include "net/Socket/guildBossCmd/SCMD1159.h"
#include "net/Socket/guildBossCmd/SCMD1160.h"
#include "net/Socket/guildBossCmd/SCMD1161.h"
#include "net/Socket/guildBossCmd/SCMD1163.h"

namespace Socket::guildBossCmd {

void registerCommands(CommandMap& map) {
    map.add(1156, SCMD1156::describe());
    map.add(1157, SCMD1157::describe());
    map.add(1158, SCMD1158::describe());
    map.add(1159, SCMD1159::describe());
    map.add(1160, SCMD1160::describe());
    map.add(1161, SCMD1161::describe());
    map.add(1163, SCMD1163::describe());

    // Requests that spend money or goods: never sent twice (the cool-down cleared
    // for diamonds).
    map.markSpending(1162);
}

}  // namespace Socket::guildBossCmd
