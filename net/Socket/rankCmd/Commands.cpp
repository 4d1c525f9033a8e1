// Server messages of the rankCmd package in the command map.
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
}

}  // namespace Socket::rankCmd
