// This package's requests without a message class, with the body each carries;
// its message classes enter the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::loginCmd {

void registerCommands(CommandMap& map) { map.addRequest(107, RequestBody::Empty); }

}  // namespace Socket::loginCmd
