// This package's requests that spend money or goods; its message classes enter
// the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::guildBossCmd {

void registerCommands(CommandMap& map) {
    // Requests that spend money or goods: never sent twice (the cool-down cleared
    // for diamonds).
    map.markSpending(1162);
}

}  // namespace Socket::guildBossCmd
