// Server messages of this package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/mailCmd/SCMD1400.h"
#include "net/Socket/mailCmd/SCMD1402.h"
#include "net/Socket/mailCmd/SCMD1406.h"
#include "net/Socket/mailCmd/SCMD1407.h"

namespace Socket::mailCmd {

void registerCommands(CommandMap& map) {
    map.add(1400, SCMD1400::describe());
    map.add(1402, SCMD1402::describe());
    map.add(1406, SCMD1406::describe());
    map.add(1407, SCMD1407::describe());

    // Requests without a class.
    map.addRequest(1401, RequestBody::Int);
    map.addRequest(1402, RequestBody::Int);
    map.addRequest(1407, RequestBody::Empty);
}

}  // namespace Socket::mailCmd
