// Server messages of this package in the command map, and its requests that
// carry a bare value or nothing.
#include "net/Socket/CommandMap.h"
#include "net/Socket/hzcopyCmd/SCMD2800.h"
#include "net/Socket/hzcopyCmd/SCMD2801.h"
#include "net/Socket/hzcopyCmd/SCMD2804.h"
#include "net/Socket/hzcopyCmd/SCMD2806.h"

namespace Socket::hzcopyCmd {

void registerCommands(CommandMap& map) {
    map.add(2800, SCMD2800::describe());
    map.add(2801, SCMD2801::describe());
    map.add(2804, SCMD2804::describe());
    map.add(2806, SCMD2806::describe());
    // Requests without a message class and the body each carries.
    map.addRequest(2800, RequestBody::Int8);
    map.addRequest(2803, RequestBody::Int8);
}

}  // namespace Socket::hzcopyCmd
