// This package's requests without a message class, with the body each carries;
// its message classes enter the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::mailCmd {

void registerCommands(CommandMap& map) {
    // Requests without a class.
    map.addRequest(1401, RequestBody::Int);
    map.addRequest(1402, RequestBody::Int);
    map.addRequest(1407, RequestBody::Empty);
}

}  // namespace Socket::mailCmd
