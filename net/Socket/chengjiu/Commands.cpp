// This package's requests without a message class, with the body each carries;
// its message classes enter the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::chengjiu {

void registerCommands(CommandMap& map) {
    // Requests without a message class, with their bare bodies.
    map.addRequest(2900, RequestBody::Empty);
    map.addRequest(2902, RequestBody::Int8);
}

}  // namespace Socket::chengjiu
