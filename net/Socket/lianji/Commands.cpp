// Server messages of this package in the command map, and its requests that
// carry a bare value or nothing.
#include "net/Socket/CommandMap.h"
#include "net/Socket/lianji/SCMD2700.h"
#include "net/Socket/lianji/SCMD2701.h"

namespace Socket::lianji {

void registerCommands(CommandMap& map) {
    map.add(2700, SCMD2700::describe());
    map.add(2701, SCMD2701::describe());
    // Requests without a message class and the body each carries.
    map.addRequest(2700, RequestBody::Int8);
    map.addRequest(2701, RequestBody::Int8);
}

}  // namespace Socket::lianji
