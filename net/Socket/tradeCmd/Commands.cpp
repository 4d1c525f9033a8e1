// Server messages of this package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/tradeCmd/SCMD2600.h"

namespace Socket::tradeCmd {

void registerCommands(CommandMap& map) {
    map.add(2600, SCMD2600::describe());

    // Requests that spend money or goods: never sent twice.
    map.markSpending(2601);
    map.markSpending(2602);
}

}  // namespace Socket::tradeCmd
