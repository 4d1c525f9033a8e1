// Server messages of this package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/chongbangCmd/SCMD4600.h"
#include "net/Socket/chongbangCmd/SCMD4601.h"
#include "net/Socket/chongbangCmd/SCMD4602.h"
#include "net/Socket/chongbangCmd/SCMD4603.h"

namespace Socket::chongbangCmd {

void registerCommands(CommandMap& map) {
    map.add(4600, SCMD4600::describe());
    map.add(4601, SCMD4601::describe());
    map.add(4602, SCMD4602::describe());
    map.add(4603, SCMD4603::describe());
}

}  // namespace Socket::chongbangCmd
