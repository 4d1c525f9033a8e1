// This package's requests that spend money or goods; its message classes enter
// the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::smshop {

void registerCommands(CommandMap& map) {
    // Requests that spend money or goods: never sent twice.
    map.markSpending(1232);
}

}  // namespace Socket::smshop
