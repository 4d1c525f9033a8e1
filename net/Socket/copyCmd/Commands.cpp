// Server messages of the early dungeon package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/copyCmd/SCMD200.h"
#include "net/Socket/copyCmd/SCMD201.h"
#include "net/Socket/copyCmd/SCMD203.h"
#include "net/Socket/copyCmd/SCMD204.h"
#include "net/Socket/copyCmd/SCMD206.h"
#include "net/Socket/copyCmd/SCMD207.h"

namespace Socket::copyCmd {

void registerCommands(CommandMap& map) {
    map.add(200, SCMD200::describe());
    map.add(201, SCMD201::describe());
    map.add(203, SCMD203::describe());
    map.add(204, SCMD204::describe());
    map.add(206, SCMD206::describe());
    map.add(207, SCMD207::describe());
}

}  // namespace Socket::copyCmd
