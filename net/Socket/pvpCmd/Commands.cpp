// Server messages of this package in the command map, and its requests that
// carry a bare value or nothing.
#include "net/Socket/CommandMap.h"
#include "net/Socket/pvpCmd/SCMD1900.h"
#include "net/Socket/pvpCmd/SCMD1901.h"
#include "net/Socket/pvpCmd/SCMD1902.h"
#include "net/Socket/pvpCmd/SCMD1903.h"
#include "net/Socket/pvpCmd/SCMD1904.h"
#include "net/Socket/pvpCmd/SCMD1904Node.h"
#include "net/Socket/pvpCmd/SCMD1906.h"

namespace Socket::pvpCmd {

void registerCommands(CommandMap& map) {
    map.add(1900, SCMD1900::describe());
    map.add(1901, SCMD1901::describe());
    map.add(1902, SCMD1902::describe());
    map.add(1903, SCMD1903::describe());
    map.add(1904, SCMD1904::describe());
    map.add(1906, SCMD1906::describe());
    map.add(1907, SCMD1904Node::describe());
    // Requests without a message class and the body each carries.
    map.addRequest(1900, RequestBody::Int8);
    map.addRequest(1902, RequestBody::Int);
    map.addRequest(1903, RequestBody::Int);
    map.addRequest(1904, RequestBody::Empty);
    map.addRequest(1905, RequestBody::Int);
    map.addRequest(1906, RequestBody::Empty);
    map.addRequest(1908, RequestBody::Int8);
}

}  // namespace Socket::pvpCmd
