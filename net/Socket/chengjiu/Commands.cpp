// Server messages of the chengjiu package in the command map, and its requests that
// carry a bare value or nothing.
#include "net/Socket/CommandMap.h"
#include "net/Socket/chengjiu/SCMD2900.h"
#include "net/Socket/chengjiu/SCMD2901.h"
#include "net/Socket/chengjiu/SCMD2902.h"
#include "net/Socket/chengjiu/SCMD2903.h"

namespace Socket::chengjiu {

void registerCommands(CommandMap& map) {
    map.add(2900, SCMD2900::describe());
    map.add(2901, SCMD2901::describe());
    map.add(2902, SCMD2902::describe());
    map.add(2903, SCMD2903::describe());

    // Requests without a message class, with their bare bodies.
    map.addRequest(2900, RequestBody::Empty);
    map.addRequest(2902, RequestBody::Int8);
}

}  // namespace Socket::chengjiu
