// Server messages of this package in the command map, and its requests that
// carry a bare value or nothing.
#include "net/Socket/CommandMap.h"
#include "net/Socket/bossAttackCmd/SCMD2201.h"
#include "net/Socket/bossAttackCmd/SCMD2202.h"
#include "net/Socket/bossAttackCmd/SCMD2204.h"
#include "net/Socket/bossAttackCmd/SCMD2205.h"
#include "net/Socket/bossAttackCmd/SCMD2206.h"
#include "net/Socket/bossAttackCmd/SCMD2207.h"

namespace Socket::bossAttackCmd {

void registerCommands(CommandMap& map) {
    map.add(2201, SCMD2201::describe());
    map.add(2202, SCMD2202::describe());
    map.add(2204, SCMD2204::describe());
    map.add(2205, SCMD2205::describe());
    map.add(2206, SCMD2206::describe());
    map.add(2207, SCMD2207::describe());
    // Requests without a message class and the body each carries.
    map.addRequest(2201, RequestBody::Int);
    map.addRequest(2202, RequestBody::Int8);
    map.addRequest(2203, RequestBody::Int8);
    map.addRequest(2204, RequestBody::Int);
    map.addRequest(2205, RequestBody::Int);
    map.addRequest(2206, RequestBody::Int8);
    map.addRequest(2207, RequestBody::Int8);
}

}  // namespace Socket::bossAttackCmd
