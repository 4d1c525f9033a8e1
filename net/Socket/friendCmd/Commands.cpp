// Server messages of this package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/friendCmd/SCMD1800.h"
#include "net/Socket/friendCmd/SCMD1802.h"
#include "net/Socket/friendCmd/SCMD1803.h"
#include "net/Socket/friendCmd/SCMD1804.h"
#include "net/Socket/friendCmd/SCMD1806.h"
#include "net/Socket/friendCmd/SCMD1807.h"
#include "net/Socket/friendCmd/SCMD1808.h"
#include "net/Socket/friendCmd/SCMD1809.h"
#include "net/Socket/friendCmd/SCMDFriendInfo.h"
#include "net/Socket/friendCmd/SCMDFriendVo.h"

namespace Socket::friendCmd {

void registerCommands(CommandMap& map) {
    map.add(1800, SCMD1800::describe());
    map.add(1801, SCMDFriendInfo::describe());
    map.add(1802, SCMD1802::describe());
    map.add(1803, SCMD1803::describe());
    map.add(1804, SCMD1804::describe());
    map.add(1805, SCMDFriendVo::describe());
    map.add(1806, SCMD1806::describe());
    map.add(1807, SCMD1807::describe());
    map.add(1808, SCMD1808::describe());
    map.add(1809, SCMD1809::describe());

    // Requests without a class.
    map.addRequest(1800, RequestBody::Int8);
    map.addRequest(1801, RequestBody::Int32);
    map.addRequest(1802, RequestBody::Int32);
    map.addRequest(1803, RequestBody::Int32);
    map.addRequest(1804, RequestBody::String);
    map.addRequest(1807, RequestBody::Int32);
    map.addRequest(1808, RequestBody::Int32);
    map.addRequest(1809, RequestBody::Empty);
}

}  // namespace Socket::friendCmd
