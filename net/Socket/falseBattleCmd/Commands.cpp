// Server messages of the opening battle package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/falseBattleCmd/SCMD110.h"

namespace Socket::falseBattleCmd {

void registerCommands(CommandMap& map) { map.add(110, SCMD110::describe()); }

}  // namespace Socket::falseBattleCmd
