// This package's requests without a message class, with the body each carries;
// its message classes enter the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::lianji {

void registerCommands(CommandMap& map) {
    // Requests without a message class and the body each carries.
    map.addRequest(2700, RequestBody::Int8);
    map.addRequest(2701, RequestBody::Int8);
}

}  // namespace Socket::lianji
