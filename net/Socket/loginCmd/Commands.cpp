// Server messages of the login package in the command map, and its requests that
// carry a bare value or nothing.
#include "net/Socket/CommandMap.h"
#include "net/Socket/loginCmd/SCMD100.h"
#include "net/Socket/loginCmd/SCMD101.h"
#include "net/Socket/loginCmd/SCMD102.h"
#include "net/Socket/loginCmd/SCMD103.h"
#include "net/Socket/loginCmd/SCMD105.h"
#include "net/Socket/loginCmd/SCMD107.h"
#include "net/Socket/loginCmd/SCMD112.h"
#include "net/Socket/loginCmd/SCMD114.h"

namespace Socket::loginCmd {

void registerCommands(CommandMap& map) {
    map.add(100, SCMD100::describe());
    map.add(101, SCMD101::describe());
    map.add(102, SCMD102::describe());
    map.add(103, SCMD103::describe());
    map.add(105, SCMD105::describe());
    map.add(107, SCMD107::describe());
    map.add(112, SCMD112::describe());
    map.add(114, SCMD114::describe());

    map.addRequest(107, RequestBody::Empty);
}

}  // namespace Socket::loginCmd
