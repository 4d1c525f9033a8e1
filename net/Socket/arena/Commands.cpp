// Server messages of this package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/arena/SCMD5100.h"
#include "net/Socket/arena/SCMD5101.h"
#include "net/Socket/arena/SCMD5102.h"
#include "net/Socket/arena/SCMD5103.h"
#include "net/Socket/arena/SCMD5104.h"
#include "net/Socket/arena/SCMD5105.h"
#include "net/Socket/arena/SCMD5106.h"
#include "net/Socket/arena/SCMD5107.h"

namespace Socket::arena {

// Each id is written here and again in the class's VELMORA_COMMAND, so a change has to be made in
// both places. Node and item classes have no id of their own: they arrive inside the arrays of
// these messages.
void registerCommands(CommandMap& map) {
    map.add(5100, SCMD5100::describe());
    map.add(5101, SCMD5101::describe());
    map.add(5102, SCMD5102::describe());
    map.add(5103, SCMD5103::describe());
    map.add(5104, SCMD5104::describe());
    map.add(5105, SCMD5105::describe());
    map.add(5106, SCMD5106::describe());
    map.add(5107, SCMD5107::describe());
}

}  // namespace Socket::arena
