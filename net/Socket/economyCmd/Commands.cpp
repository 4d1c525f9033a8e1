// Server messages of this package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/economyCmd/SCMD2500.h"
#include "net/Socket/economyCmd/SCMD2501.h"
#include "net/Socket/economyCmd/SCMD2502.h"
#include "net/Socket/economyCmd/SCMD2503.h"
#include "net/Socket/economyCmd/SCMD2504.h"

namespace Socket::economyCmd {

void registerCommands(CommandMap& map) {
    map.add(2500, SCMD2500::describe());
    map.add(2501, SCMD2501::describe());
    map.add(2502, SCMD2502::describe());
    map.add(2503, SCMD2503::describe());
    map.add(2504, SCMD2504::describe());

    // Requests without a class.
    map.addRequest(2502, RequestBody::Empty);
    map.addRequest(2503, RequestBody::Empty);

    // Requests that spend money or goods: never sent twice.
    map.markSpending(2503);
}

}  // namespace Socket::economyCmd
