// Server messages of the continueLoginReward package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/continueLoginReward/SCMD3902.h"
#include "net/Socket/continueLoginReward/SCMD3903.h"

namespace Socket::continueLoginReward {

void registerCommands(CommandMap& map) {
    map.add(3902, SCMD3902::describe());
    map.add(3903, SCMD3903::describe());
}

}  // namespace Socket::continueLoginReward
