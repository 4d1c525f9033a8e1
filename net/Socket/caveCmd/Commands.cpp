// This package's requests without a message class, with the body each carries;
// its message classes enter the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::caveCmd {

void registerCommands(CommandMap& map) {
    // Requests without a message class and the body each carries.
    map.addRequest(5200, RequestBody::Empty);
    map.addRequest(5203, RequestBody::Empty);
    map.addRequest(5204, RequestBody::Empty);
    map.addRequest(5205, RequestBody::Int16);
    map.addRequest(5207, RequestBody::Empty);
    map.addRequest(5208, RequestBody::Empty);
}

}  // namespace Socket::caveCmd
