// Server messages of this package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/investPlan/SCMD4700.h"
#include "net/Socket/investPlan/SCMD4703.h"

namespace Socket::investPlan {

void registerCommands(CommandMap& map) {
    map.add(4700, SCMD4700::describe());
    map.add(4703, SCMD4703::describe());

    // Requests without a class.
    map.addRequest(4703, RequestBody::Empty);

    // Requests that spend money or goods: never sent twice.
    map.markSpending(4701);
}

}  // namespace Socket::investPlan
