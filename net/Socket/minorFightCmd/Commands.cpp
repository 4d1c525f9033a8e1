// Server messages of the dungeon run and battle package in the command map, and its
// requests that carry a bare value or nothing.
#include "net/Socket/CommandMap.h"
#include "net/Socket/minorFightCmd/SCMD20000.h"
#include "net/Socket/minorFightCmd/SCMD2001.h"
#include "net/Socket/minorFightCmd/SCMD2002.h"
#include "net/Socket/minorFightCmd/SCMD2003.h"
#include "net/Socket/minorFightCmd/SCMD2008.h"
#include "net/Socket/minorFightCmd/SCMD2011.h"
#include "net/Socket/minorFightCmd/SCMD2012.h"
#include "net/Socket/minorFightCmd/SCMD2013.h"
#include "net/Socket/minorFightCmd/SCMD2100.h"

namespace Socket::minorFightCmd {

void registerCommands(CommandMap& map) {
    map.add(2000, SCMD20000::describe());
    map.add(2001, SCMD2001::describe());
    map.add(2002, SCMD2002::describe());
    map.add(2003, SCMD2003::describe());
    map.add(2008, SCMD2008::describe());
    map.add(2011, SCMD2011::describe());
    map.add(2012, SCMD2012::describe());
    map.add(2013, SCMD2013::describe());
    map.add(2100, SCMD2100::describe());
    // Requests without a message class, with the body they carry.
    map.addRequest(2001, RequestBody::Empty);
    map.addRequest(2002, RequestBody::Int16);
    map.addRequest(2004, RequestBody::Int16);
    map.addRequest(2011, RequestBody::Empty);
    map.addRequest(2013, RequestBody::Empty);
    map.addRequest(2014, RequestBody::Int);
    map.markSpending(2014);
}

}  // namespace Socket::minorFightCmd
