// This package's requests without a message class (with the body each carries)
// and the requests that spend; its message classes enter the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::itemCmd {

void registerCommands(CommandMap& map) {
    // Requests without a class.
    map.addRequest(1210, RequestBody::Empty);
    // Strengthens an emblem: its world id.
    map.addRequest(1221, RequestBody::Int);

    // Requests that spend money or goods: never sent twice.
    map.markSpending(1204);
    map.markSpending(1211);
    map.markSpending(1212);
    map.markSpending(1215);
    map.markSpending(1216);
    map.markSpending(1221);
    map.markSpending(1222);
    map.markSpending(1224);
    map.markSpending(1230);
    map.markSpending(1241);
    map.markSpending(1242);
}

}  // namespace Socket::itemCmd
