// Server messages of this package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/dailyawardCmd/SCMD3900.h"
#include "net/Socket/dailyawardCmd/SCMD3901.h"

namespace Socket::dailyawardCmd {

void registerCommands(CommandMap& map) {
    map.add(3900, SCMD3900::describe());
    map.add(3901, SCMD3901::describe());

    // Requests without a class.
    map.addRequest(3900, RequestBody::Int8);
    map.addRequest(3901, RequestBody::Int8);
}

}  // namespace Socket::dailyawardCmd
