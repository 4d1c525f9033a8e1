// This package's requests without a message class (with the body each carries)
// and the requests that spend; its message classes enter the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::minorFightCmd {

void registerCommands(CommandMap& map) {
    // Requests without a message class, with the body they carry.
    map.addRequest(2001, RequestBody::Empty);
    map.addRequest(2002, RequestBody::Int16);
    map.addRequest(2004, RequestBody::Int16);
    map.addRequest(2011, RequestBody::Empty);
    map.addRequest(2013, RequestBody::Empty);
    map.addRequest(2014, RequestBody::Int);
    map.markSpending(2014);
}

}  // namespace Socket::minorFightCmd
