// This package's requests without a message class, with the body each carries;
// its message classes enter the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::rankCmd {

void registerCommands(CommandMap& map) {
    // Requests without a message class, with their bare bodies.
    map.addRequest(1302, RequestBody::Int16);
    map.addRequest(1303, RequestBody::Int16);
    map.addRequest(1304, RequestBody::Int16);
    map.addRequest(1305, RequestBody::Int16);
}

}  // namespace Socket::rankCmd
