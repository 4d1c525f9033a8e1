// This package's requests without a message class, with the body each carries;
// its message classes enter the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::tujian {

void registerCommands(CommandMap& map) {
    // Requests without a message class and the body each carries.
    map.addRequest(3010, RequestBody::Empty);
}

}  // namespace Socket::tujian
