// Server messages of this package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/bossAttackCmd/SCMD2201.h"
#include "net/Socket/bossAttackCmd/SCMD2202.h"
#include "net/Socket/bossAttackCmd/SCMD2204.h"
#include "net/Socket/bossAttackCmd/SCMD2205.h"
#include "net/Socket/bossAttackCmd/SCMD2206.h"
#include "net/Socket/bossAttackCmd/SCMD2207.h"

namespace Socket::bossAttackCmd {

void registerCommands(CommandMap& map) {
    map.add(2201, SCMD2201::describe());
    map.add(2202, SCMD2202::describe());
    map.add(2204, SCMD2204::describe());
    map.add(2205, SCMD2205::describe());
    map.add(2206, SCMD2206::describe());
    map.add(2207, SCMD2207::describe());
}

}  // namespace Socket::bossAttackCmd
