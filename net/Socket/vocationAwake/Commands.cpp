// Server messages of the vocation awakening package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/vocationAwake/SCMD1559.h"
#include "net/Socket/vocationAwake/SCMD1560.h"
#include "net/Socket/vocationAwake/SCMD1561.h"

namespace Socket::vocationAwake {

void registerCommands(CommandMap& map) {
    map.add(1559, SCMD1559::describe());
    map.add(1560, SCMD1560::describe());
    map.add(1561, SCMD1561::describe());
}

}  // namespace Socket::vocationAwake
