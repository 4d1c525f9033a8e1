// Server messages of this package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/vipCmd/SCMD500.h"
#include "net/Socket/vipCmd/SCMD501.h"
#include "net/Socket/vipCmd/SCMD504.h"

namespace Socket::vipCmd {

void registerCommands(CommandMap& map) {
    map.add(500, SCMD500::describe());
    map.add(501, SCMD501::describe());
    map.add(504, SCMD504::describe());

    // Requests without a class.
    map.addRequest(500, RequestBody::Empty);
    map.addRequest(501, RequestBody::Empty);
    map.addRequest(502, RequestBody::Int8);

    // Requests that spend money or goods: never sent twice.
    map.markSpending(502);
}

}  // namespace Socket::vipCmd
