// This package's requests without a message class, with the body each carries;
// its message classes enter the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::airbossCmd {

void registerCommands(CommandMap& map) {
    // Requests without a message class and the body each carries.
    map.addRequest(2401, RequestBody::Empty);
    map.addRequest(2402, RequestBody::Int);
    map.addRequest(2403, RequestBody::Int);
    map.addRequest(2404, RequestBody::Int8);
    map.addRequest(2405, RequestBody::Int8);
    map.addRequest(2406, RequestBody::Int8);
    map.addRequest(2407, RequestBody::Int8);
}

}  // namespace Socket::airbossCmd
