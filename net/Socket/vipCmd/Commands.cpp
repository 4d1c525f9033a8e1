// This package's requests without a message class (with the body each carries)
// and the requests that spend; its message classes enter the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::vipCmd {

void registerCommands(CommandMap& map) {
    // Requests without a class.
    map.addRequest(500, RequestBody::Empty);
    map.addRequest(501, RequestBody::Empty);
    map.addRequest(502, RequestBody::Int8);

    // Requests that spend money or goods: never sent twice.
    map.markSpending(502);
}

}  // namespace Socket::vipCmd
