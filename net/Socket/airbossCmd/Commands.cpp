// Server messages of this package in the command map.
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
}

}  // namespace Socket::airbossCmd
