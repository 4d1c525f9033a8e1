// This package's requests without a message class, with the body each carries;
// its message classes enter the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::chatCmd {

void registerCommands(CommandMap& map) {
    // Requests without a class.
    map.addRequest(4400, RequestBody::Empty);
    map.addRequest(4403, RequestBody::Int8);
}

}  // namespace Socket::chatCmd
