// Server messages of this package in the command map, and its requests that
// carry a bare value or nothing.
#include "net/Socket/CommandMap.h"
#include "net/Socket/bosstest/SCMD2005.h"
#include "net/Socket/bosstest/SCMD2006.h"
#include "net/Socket/bosstest/SCMD2007.h"
#include "net/Socket/bosstest/SCMD2010.h"

namespace Socket::bosstest {

void registerCommands(CommandMap& map) {
    map.add(2005, SCMD2005::describe());
    map.add(2006, SCMD2006::describe());
    map.add(2007, SCMD2007::describe());
    map.add(2010, SCMD2010::describe());
    // Requests without a message class and the body each carries.
    map.addRequest(2005, RequestBody::Empty);
    map.addRequest(2010, RequestBody::Empty);
}

}  // namespace Socket::bosstest
