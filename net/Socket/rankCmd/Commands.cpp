// Server messages of the rankCmd package in the command map, and its requests that
// carry a bare value or nothing.
#include "net/Socket/CommandMap.h"
#include "net/Socket/rankCmd/SCMD1301.h"
#include "net/Socket/rankCmd/SCMD1302.h"
#include "net/Socket/rankCmd/SCMD1303.h"
#include "net/Socket/rankCmd/SCMD1304.h"
#include "net/Socket/rankCmd/SCMD1305.h"
#include "net/Socket/rankCmd/SCMD1306.h"

namespace Socket::rankCmd {

void registerCommands(CommandMap& map) {
    map.add(1301, SCMD1301::describe());
    map.add(1302, SCMD1302::describe());
    map.add(1303, SCMD1303::describe());
    map.add(1304, SCMD1304::describe());
    map.add(1305, SCMD1305::describe());
    map.add(1306, SCMD1306::describe());

    // Requests without a message class, with their bare bodies.
    map.addRequest(1302, RequestBody::Int16);
    map.addRequest(1303, RequestBody::Int16);
    map.addRequest(1304, RequestBody::Int16);
    map.addRequest(1305, RequestBody::Int16);
}

}  // namespace Socket::rankCmd
