// Server messages of this package in the command map.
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
}

}  // namespace Socket::bosstest
