// This package's requests without a message class, with the body each carries;
// its message classes enter the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::pvpCmd {

void registerCommands(CommandMap& map) {
    // Requests without a message class and the body each carries.
    map.addRequest(1900, RequestBody::Int8);
    map.addRequest(1902, RequestBody::Int);
    map.addRequest(1903, RequestBody::Int);
    map.addRequest(1904, RequestBody::Empty);
    map.addRequest(1905, RequestBody::Int);
    map.addRequest(1906, RequestBody::Empty);
    map.addRequest(1908, RequestBody::Int8);
}

}  // namespace Socket::pvpCmd
