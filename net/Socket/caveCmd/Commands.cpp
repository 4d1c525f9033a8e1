// Server messages of this package in the command map, and its requests that
// carry a bare value or nothing.
#include "net/Socket/CommandMap.h"
#include "net/Socket/caveCmd/SCMD5200.h"
#include "net/Socket/caveCmd/SCMD5201.h"
#include "net/Socket/caveCmd/SCMD5206.h"
#include "net/Socket/caveCmd/SCMD5207.h"

namespace Socket::caveCmd {

void registerCommands(CommandMap& map) {
    map.add(5200, SCMD5200::describe());
    map.add(5201, SCMD5201::describe());
    map.add(5206, SCMD5206::describe());
    map.add(5207, SCMD5207::describe());
    // Requests without a message class and the body each carries.
    map.addRequest(5200, RequestBody::Empty);
    map.addRequest(5203, RequestBody::Empty);
    map.addRequest(5204, RequestBody::Empty);
    map.addRequest(5205, RequestBody::Int16);
    map.addRequest(5207, RequestBody::Empty);
    map.addRequest(5208, RequestBody::Empty);
}

}  // namespace Socket::caveCmd
