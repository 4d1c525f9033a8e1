// Server messages of this package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/chatCmd/SCMD4400.h"
#include "net/Socket/chatCmd/SCMD4401.h"

namespace Socket::chatCmd {

void registerCommands(CommandMap& map) {
    map.add(4400, SCMD4400::describe());
    map.add(4401, SCMD4401::describe());

    // Requests without a class.
    map.addRequest(4400, RequestBody::Empty);
}

}  // namespace Socket::chatCmd
