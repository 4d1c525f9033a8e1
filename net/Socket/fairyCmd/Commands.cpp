// Server messages of this package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/fairyCmd/SCMD4500.h"
#include "net/Socket/fairyCmd/SCMD4501.h"

namespace Socket::fairyCmd {

void registerCommands(CommandMap& map) {
    map.add(4500, SCMD4500::describe());
    map.add(4501, SCMD4501::describe());
}

}  // namespace Socket::fairyCmd
