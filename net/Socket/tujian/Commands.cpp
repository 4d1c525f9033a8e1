// Server messages of this package in the command map, and its requests that
// carry a bare value or nothing.
#include "net/Socket/CommandMap.h"
#include "net/Socket/tujian/SCMD3000.h"
#include "net/Socket/tujian/SCMD3001.h"
#include "net/Socket/tujian/SCMD3010.h"
#include "net/Socket/tujian/SCMD3011.h"

namespace Socket::tujian {

void registerCommands(CommandMap& map) {
    map.add(3000, SCMD3000::describe());
    map.add(3001, SCMD3001::describe());
    map.add(3010, SCMD3010::describe());
    map.add(3011, SCMD3011::describe());
    // Requests without a message class and the body each carries.
    map.addRequest(3010, RequestBody::Empty);
}

}  // namespace Socket::tujian
