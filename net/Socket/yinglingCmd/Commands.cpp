// This package's requests without a message class, with the body each carries;
// its message classes enter the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::yinglingCmd {

void registerCommands(CommandMap& map) {
    // Requests without a message class, with the body they carry.
    map.addRequest(1526, RequestBody::Empty);
    map.addRequest(1527, RequestBody::Empty);
    map.addRequest(1528, RequestBody::Empty);
    map.addRequest(1530, RequestBody::Empty);
    map.addRequest(1531, RequestBody::Int8);
    map.addRequest(1532, RequestBody::Int8);
    map.addRequest(1533, RequestBody::Int);
    map.addRequest(1534, RequestBody::Int);
    map.addRequest(1540, RequestBody::Int);
    map.addRequest(1556, RequestBody::Empty);
}

}  // namespace Socket::yinglingCmd
