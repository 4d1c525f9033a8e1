// This package's requests without a message class, with the body each carries;
// its message classes enter the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::dailyawardCmd {

void registerCommands(CommandMap& map) {
    // Requests without a class.
    map.addRequest(3900, RequestBody::Int8);
    map.addRequest(3901, RequestBody::Int8);
}

}  // namespace Socket::dailyawardCmd
