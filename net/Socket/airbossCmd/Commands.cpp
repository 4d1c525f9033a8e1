// Server messages of this package in the command map, and its requests that
// carry a bare value or nothing.
#include "net/Socket/CommandMap.h"
#include "net/Socket/airbossCmd/SCMD2401.h"
#include "net/Socket/airbossCmd/SCMD2402.h"
#include "net/Socket/airbossCmd/SCMD2403.h"
#include "net/Socket/airbossCmd/SCMD2404.h"
#include "net/Socket/airbossCmd/SCMD2405.h"
#include "net/Socket/airbossCmd/SCMD2406.h"

namespace Socket::airbossCmd {

void registerCommands(CommandMap& map) {
    map.add(2401, SCMD2401::describe());
    map.add(2402, SCMD2402::describe());
    map.add(2403, SCMD2403::describe());
    map.add(2404, SCMD2404::describe());
    map.add(2405, SCMD2405::describe());
    map.add(2406, SCMD2406::describe());
    // Requests without a message class and the body each carries.
    map.addRequest(2401, RequestBody::Empty);
    map.addRequest(2402, RequestBody::Int);
    map.addRequest(2403, RequestBody::Int);
    map.addRequest(2404, RequestBody::Int8);
    map.addRequest(2405, RequestBody::Int8);
    map.addRequest(2406, RequestBody::Int8);
    map.addRequest(2407, RequestBody::Int8);
}

}  // namespace Socket::airbossCmd
