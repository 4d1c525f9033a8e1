// Server messages of the activeReward package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/activeReward/SCMD601.h"
#include "net/Socket/activeReward/SCMD602.h"

namespace Socket::activeReward {

void registerCommands(CommandMap& map) {
    map.add(601, SCMD601::describe());
    map.add(602, SCMD602::describe());
}

}  // namespace Socket::activeReward
