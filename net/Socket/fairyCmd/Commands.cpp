// Server messages of this package in the command map, and its requests that
// carry a bare value or nothing.
#include "net/Socket/CommandMap.h"
#include "net/Socket/fairyCmd/SCMD4500.h"
#include "net/Socket/fairyCmd/SCMD4501.h"

namespace Socket::fairyCmd {

void registerCommands(CommandMap& map) {
    map.add(4500, SCMD4500::describe());
    map.add(4501, SCMD4501::describe());
    // Requests without a message class and the body each carries.
    map.addRequest(4500, RequestBody::Empty);
}

}  // namespace Socket::fairyCmd
