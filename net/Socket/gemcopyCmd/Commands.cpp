// Server messages of this package in the command map, and its requests that
// carry a bare value or nothing.
#include "net/Socket/CommandMap.h"
#include "net/Socket/gemcopyCmd/SCMD2015.h"
#include "net/Socket/gemcopyCmd/SCMD2300.h"
#include "net/Socket/gemcopyCmd/SCMD2301.h"

namespace Socket::gemcopyCmd {

void registerCommands(CommandMap& map) {
    map.add(2015, SCMD2015::describe());
    map.add(2300, SCMD2300::describe());
    map.add(2301, SCMD2301::describe());
    // Requests without a message class and the body each carries.
    map.addRequest(2015, RequestBody::Empty);
    map.addRequest(2016, RequestBody::Int8);
    map.addRequest(2017, RequestBody::Empty);
    map.addRequest(2300, RequestBody::Empty);
    map.addRequest(2302, RequestBody::Empty);
}

}  // namespace Socket::gemcopyCmd
