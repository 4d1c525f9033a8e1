// Server messages of this package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/taskCmd/SCMD1700.h"
#include "net/Socket/taskCmd/SCMD1701.h"
#include "net/Socket/taskCmd/SCMD1703.h"
#include "net/Socket/taskCmd/SCMD1704.h"
#include "net/Socket/taskCmd/SCMD1705.h"

namespace Socket::taskCmd {

void registerCommands(CommandMap& map) {
    map.add(1700, SCMD1700::describe());
    map.add(1701, SCMD1701::describe());
    map.add(1703, SCMD1703::describe());
    map.add(1704, SCMD1704::describe());
    map.add(1705, SCMD1705::describe());
}

}  // namespace Socket::taskCmd
