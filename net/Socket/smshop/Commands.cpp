// Server messages of this package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/smshop/SCMD1231.h"
#include "net/Socket/smshop/SCMD1232.h"
#include "net/Socket/smshop/SCMD1233.h"
#include "net/Socket/smshop/SCMD1234.h"

namespace Socket::smshop {

void registerCommands(CommandMap& map) {
    map.add(1231, SCMD1231::describe());
    map.add(1232, SCMD1232::describe());
    map.add(1233, SCMD1233::describe());
    map.add(1234, SCMD1234::describe());

    // Requests that spend money or goods: never sent twice.
    map.markSpending(1232);
}

}  // namespace Socket::smshop
