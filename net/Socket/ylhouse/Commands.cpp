// Server messages of this package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/ylhouse/SCMD4900.h"
#include "net/Socket/ylhouse/SCMD4901.h"
#include "net/Socket/ylhouse/SCMD4902.h"

namespace Socket::ylhouse {

void registerCommands(CommandMap& map) {
    map.add(4900, SCMD4900::describe());
    map.add(4901, SCMD4901::describe());
    map.add(4902, SCMD4902::describe());
}

}  // namespace Socket::ylhouse
