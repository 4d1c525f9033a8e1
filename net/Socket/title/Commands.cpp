// Server messages of this package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/title/SCMD4800.h"
#include "net/Socket/title/SCMD4801.h"
#include "net/Socket/title/SCMD4803.h"

namespace Socket::title {

void registerCommands(CommandMap& map) {
    map.add(4800, SCMD4800::describe());
    map.add(4801, SCMD4801::describe());
    map.add(4803, SCMD4803::describe());
}

}  // namespace Socket::title
