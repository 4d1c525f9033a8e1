// This package's requests without a message class, with the body each carries;
// its message classes enter the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::villageCmd {

void registerCommands(CommandMap& map) {
    // Requests without a message class and the body each carries.
    map.addRequest(5000, RequestBody::Int16);
    map.addRequest(5003, RequestBody::Int16);
    map.addRequest(5004, RequestBody::Empty);
    map.addRequest(5005, RequestBody::Int16);
    map.addRequest(5020, RequestBody::Empty);
    map.addRequest(5023, RequestBody::Int);
    map.addRequest(5024, RequestBody::Int);
    map.addRequest(5025, RequestBody::Int);
    map.addRequest(5027, RequestBody::Empty);
    map.addRequest(5028, RequestBody::Empty);
    map.addRequest(5030, RequestBody::Empty);
}

}  // namespace Socket::villageCmd
