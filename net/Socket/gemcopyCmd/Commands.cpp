// Server messages of this package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/gemcopyCmd/SCMD2015.h"
#include "net/Socket/gemcopyCmd/SCMD2300.h"
#include "net/Socket/gemcopyCmd/SCMD2301.h"

namespace Socket::gemcopyCmd {

void registerCommands(CommandMap& map) {
    map.add(2015, SCMD2015::describe());
    map.add(2300, SCMD2300::describe());
    map.add(2301, SCMD2301::describe());
}

}  // namespace Socket::gemcopyCmd
