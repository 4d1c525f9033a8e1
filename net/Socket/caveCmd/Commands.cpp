// Server messages of this package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/caveCmd/SCMD5201.h"
#include "net/Socket/caveCmd/SCMD5206.h"
#include "net/Socket/caveCmd/SCMD5207.h"

namespace Socket::caveCmd {

void registerCommands(CommandMap& map) {
    map.add(5201, SCMD5201::describe());
    map.add(5206, SCMD5206::describe());
    map.add(5207, SCMD5207::describe());
}

}  // namespace Socket::caveCmd
