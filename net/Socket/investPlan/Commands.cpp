// This package's requests without a message class (with the body each carries)
// and the requests that spend; its message classes enter the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::investPlan {

void registerCommands(CommandMap& map) {
    // Requests without a class.
    map.addRequest(4703, RequestBody::Empty);

    // Requests that spend money or goods: never sent twice.
    map.markSpending(4701);
}

}  // namespace Socket::investPlan
