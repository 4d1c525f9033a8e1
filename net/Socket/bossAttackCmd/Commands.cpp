// This package's requests without a message class, with the body each carries;
// its message classes enter the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::bossAttackCmd {

void registerCommands(CommandMap& map) {
    // Requests without a message class and the body each carries.
    map.addRequest(2201, RequestBody::Int);
    map.addRequest(2202, RequestBody::Int8);
    map.addRequest(2203, RequestBody::Int8);
    map.addRequest(2204, RequestBody::Int);
    map.addRequest(2205, RequestBody::Int);
    map.addRequest(2206, RequestBody::Int8);
    map.addRequest(2207, RequestBody::Int8);
}

}  // namespace Socket::bossAttackCmd
