// Server messages of the early fight package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/fightCmd/SCMD300.h"
#include "net/Socket/fightCmd/SCMD301.h"

namespace Socket::fightCmd {

void registerCommands(CommandMap& map) {
    map.add(300, SCMD300::describe());
    map.add(301, SCMD301::describe());
}

}  // namespace Socket::fightCmd
