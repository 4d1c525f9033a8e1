// Server messages of the system package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/sysCmd/SCMD4300.h"
#include "net/Socket/sysCmd/SCMD4301.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/sysCmd/SCMD9003.h"
#include "net/Socket/sysCmd/SCMD9004.h"
#include "net/Socket/sysCmd/SCMD9005.h"
#include "net/Socket/sysCmd/SCMD9011.h"

namespace Socket::sysCmd {

// Only server messages and the one request without a class are entered by hand; CCMD9005, CCMD9006
// and CCMD9010 declare their numbers themselves through VELMORA_REQUEST.
void registerCommands(CommandMap& map) {
    map.add(4300, SCMD4300::describe());
    map.add(4301, SCMD4301::describe());
    map.add(9002, SCMD9002::describe());
    map.add(9003, SCMD9003::describe());
    map.add(9004, SCMD9004::describe());
    map.add(9005, SCMD9005::describe());
    map.add(9011, SCMD9011::describe());
    // 9011 is used in both directions: the entry above describes the server's message, this one a
    // request that carries no body.
    map.addRequest(9011, RequestBody::Empty);
}

}  // namespace Socket::sysCmd
