// Server messages of this package in the command map, and its requests that
// carry a bare value or nothing.
#include "net/Socket/CommandMap.h"
#include "net/Socket/villageCmd/SCMD5000.h"
#include "net/Socket/villageCmd/SCMD5004.h"
#include "net/Socket/villageCmd/SCMD5006.h"
#include "net/Socket/villageCmd/SCMD5020.h"
#include "net/Socket/villageCmd/SCMD5021.h"
#include "net/Socket/villageCmd/SCMD5027.h"
#include "net/Socket/villageCmd/SCMD5028.h"
#include "net/Socket/villageCmd/SCMD5030.h"

namespace Socket::villageCmd {

void registerCommands(CommandMap& map) {
    map.add(5000, SCMD5000::describe());
    map.add(5004, SCMD5004::describe());
    map.add(5006, SCMD5006::describe());
    map.add(5020, SCMD5020::describe());
    map.add(5021, SCMD5021::describe());
    map.add(5027, SCMD5027::describe());
    map.add(5028, SCMD5028::describe());
    map.add(5030, SCMD5030::describe());
    // Requests without a message class and the body each carries.
    map.addRequest(5000, RequestBody::Int16);
    map.addRequest(5003, RequestBody::Int16);
    map.addRequest(5004, RequestBody::Empty);
    map.addRequest(5005, RequestBody::Int16);
    map.addRequest(5020, RequestBody::Empty);
    map.addRequest(5023, RequestBody::Int);
    map.addRequest(5024, RequestBody::Int);
    map.addRequest(5025, RequestBody::Int);
    map.addRequest(5027, RequestBody::Empty);
    map.addRequest(5028, RequestBody::Empty);
    map.addRequest(5030, RequestBody::Empty);
}

}  // namespace Socket::villageCmd
