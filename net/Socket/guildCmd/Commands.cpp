// This package's requests without a message class (with the body each carries)
// and the requests that spend; its message classes enter the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::guildCmd {

void registerCommands(CommandMap& map) {
    // Requests without a message class, with their bare bodies.
    map.addRequest(1100, RequestBody::Int8);
    map.addRequest(1110, RequestBody::Int8);
    map.addRequest(1130, RequestBody::Int8);
    map.addRequest(1136, RequestBody::String);
    map.addRequest(1140, RequestBody::Int8);
    map.addRequest(1141, RequestBody::Empty);
    map.addRequest(1142, RequestBody::Empty);
    map.addRequest(1143, RequestBody::Empty);
    map.addRequest(1144, RequestBody::Empty);
    map.addRequest(1145, RequestBody::Empty);
    map.addRequest(1146, RequestBody::Empty);

    // Requests that spend money or goods: never sent twice (creating and renaming a
    // guild, donating, buying in the guild shop).
    map.markSpending(1134);
    map.markSpending(1150);
    map.markSpending(1152);
    map.markSpending(1165);
}

}  // namespace Socket::guildCmd
