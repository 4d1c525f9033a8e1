// This package's requests without a message class, with the body each carries;
// its message classes enter the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::friendCmd {

void registerCommands(CommandMap& map) {
    // Requests without a class.
    map.addRequest(1800, RequestBody::Int8);
    map.addRequest(1801, RequestBody::Int32);
    map.addRequest(1802, RequestBody::Int32);
    map.addRequest(1803, RequestBody::Int32);
    map.addRequest(1804, RequestBody::String);
    map.addRequest(1807, RequestBody::Int32);
    map.addRequest(1808, RequestBody::Int32);
    map.addRequest(1809, RequestBody::Empty);
}

}  // namespace Socket::friendCmd
