// Server messages of this package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/lianji/SCMD2700.h"
#include "net/Socket/lianji/SCMD2701.h"

namespace Socket::lianji {

void registerCommands(CommandMap& map) {
    map.add(2700, SCMD2700::describe());
    map.add(2701, SCMD2701::describe());
}

}  // namespace Socket::lianji
