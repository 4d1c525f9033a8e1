// This package's requests without a message class, with the body each carries;
// its message classes enter the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::gemcopyCmd {

void registerCommands(CommandMap& map) {
    // Requests without a message class and the body each carries.
    map.addRequest(2015, RequestBody::Empty);
    map.addRequest(2016, RequestBody::Int8);
    map.addRequest(2017, RequestBody::Empty);
    map.addRequest(2300, RequestBody::Empty);
    map.addRequest(2302, RequestBody::Empty);
}

}  // namespace Socket::gemcopyCmd
