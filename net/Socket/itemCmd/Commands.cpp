// Server messages of this package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/itemCmd/SCMD1200.h"
#include "net/Socket/itemCmd/SCMD1201.h"
#include "net/Socket/itemCmd/SCMD1202.h"
#include "net/Socket/itemCmd/SCMD1210.h"
#include "net/Socket/itemCmd/SCMD1211.h"
#include "net/Socket/itemCmd/SCMD1213.h"
#include "net/Socket/itemCmd/SCMD1215.h"
#include "net/Socket/itemCmd/SCMD1216.h"
#include "net/Socket/itemCmd/SCMD1222.h"
#include "net/Socket/itemCmd/SCMD1243.h"
#include "net/Socket/itemCmd/SCMD1298.h"
#include "net/Socket/itemCmd/SCMD1299.h"

namespace Socket::itemCmd {

void registerCommands(CommandMap& map) {
    map.add(1200, SCMD1200::describe());
    map.add(1201, SCMD1201::describe());
    map.add(1202, SCMD1202::describe());
    map.add(1210, SCMD1210::describe());
    map.add(1211, SCMD1211::describe());
    map.add(1213, SCMD1213::describe());
    map.add(1215, SCMD1215::describe());
    map.add(1216, SCMD1216::describe());
    map.add(1222, SCMD1222::describe());
    map.add(1243, SCMD1243::describe());
    map.add(1298, SCMD1298::describe());
    map.add(1299, SCMD1299::describe());

    // Requests without a class.
    map.addRequest(1210, RequestBody::Empty);

    // Requests that spend money or goods: never sent twice.
    map.markSpending(1204);
    map.markSpending(1211);
    map.markSpending(1212);
    map.markSpending(1215);
    map.markSpending(1216);
    map.markSpending(1222);
    map.markSpending(1224);
    map.markSpending(1230);
    map.markSpending(1241);
    map.markSpending(1242);
}

}  // namespace Socket::itemCmd
