// Server messages of the hero exchange package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/ylexchange/SCMD1549.h"
#include "net/Socket/ylexchange/SCMD1550.h"

namespace Socket::ylexchange {

void registerCommands(CommandMap& map) {
    map.add(1549, SCMD1549::describe());
    map.add(1550, SCMD1550::describe());
}

}  // namespace Socket::ylexchange
