// Server messages of the welfareCmd package in the command map, and its requests that
// carry a bare value or nothing.
#include "net/Socket/CommandMap.h"
#include "net/Socket/welfareCmd/SCMD4000.h"
#include "net/Socket/welfareCmd/SCMD4002.h"
#include "net/Socket/welfareCmd/SCMD4003.h"
#include "net/Socket/welfareCmd/SCMD4004.h"
#include "net/Socket/welfareCmd/SCMD4005.h"
#include "net/Socket/welfareCmd/SCMD4006.h"
#include "net/Socket/welfareCmd/SCMD4007.h"
#include "net/Socket/welfareCmd/SCMD4008.h"
#include "net/Socket/welfareCmd/SCMD4009.h"
#include "net/Socket/welfareCmd/SCMD4010.h"
#include "net/Socket/welfareCmd/SCMD4011.h"
#include "net/Socket/welfareCmd/SCMD4012.h"
#include "net/Socket/welfareCmd/SCMD4013.h"
#include "net/Socket/welfareCmd/SCMD4014.h"
#include "net/Socket/welfareCmd/SCMD4015.h"
#include "net/Socket/welfareCmd/SCMD4016.h"
#include "net/Socket/welfareCmd/SCMD4100.h"
#include "net/Socket/welfareCmd/SCMD4101.h"
#include "net/Socket/welfareCmd/SCMD4102.h"
#include "net/Socket/welfareCmd/SCMD4104.h"
#include "net/Socket/welfareCmd/SCMD4105.h"
#include "net/Socket/welfareCmd/SCMD4200.h"
#include "net/Socket/welfareCmd/SCMD4202.h"
#include "net/Socket/welfareCmd/SCMD4203.h"
#include "net/Socket/welfareCmd/SCMD4204.h"
#include "net/Socket/welfareCmd/SCMD4206.h"
#include "net/Socket/welfareCmd/SCMD4207.h"
#include "net/Socket/welfareCmd/SCMD4210.h"
#include "net/Socket/welfareCmd/SCMD4211.h"
#include "net/Socket/welfareCmd/SCMD42Activity.h"
#include "net/Socket/welfareCmd/WelfareInfo.h"

namespace Socket::welfareCmd {

void registerCommands(CommandMap& map) {
    map.add(4000, SCMD4000::describe());
    map.add(4001, WelfareInfo::describe());
    map.add(4002, SCMD4002::describe());
    map.add(4003, SCMD4003::describe());
    map.add(4004, SCMD4004::describe());
    map.add(4005, SCMD4005::describe());
    map.add(4006, SCMD4006::describe());
    map.add(4007, SCMD4007::describe());
    map.add(4008, SCMD4008::describe());
    map.add(4009, SCMD4009::describe());
    map.add(4010, SCMD4010::describe());
    map.add(4011, SCMD4011::describe());
    map.add(4012, SCMD4012::describe());
    map.add(4013, SCMD4013::describe());
    map.add(4014, SCMD4014::describe());
    map.add(4015, SCMD4015::describe());
    map.add(4016, SCMD4016::describe());
    map.add(4100, SCMD4100::describe());
    map.add(4101, SCMD4101::describe());
    map.add(4102, SCMD4102::describe());
    map.add(4104, SCMD4104::describe());
    map.add(4105, SCMD4105::describe());
    map.add(4200, SCMD4200::describe());
    map.add(4201, SCMD42Activity::describe());
    map.add(4202, SCMD4202::describe());
    map.add(4203, SCMD4203::describe());
    map.add(4204, SCMD4204::describe());
    map.add(4206, SCMD4206::describe());
    map.add(4207, SCMD4207::describe());
    map.add(4210, SCMD4210::describe());
    map.add(4211, SCMD4211::describe());

    // Requests without a message class, with their bare bodies. 4000 goes out both
    // with an Int8 and without a body, so it has no row.
    map.addRequest(4001, RequestBody::Int16);
    map.addRequest(4002, RequestBody::Int8);
    map.addRequest(4003, RequestBody::Int8);
    map.addRequest(4004, RequestBody::Int8);
    map.addRequest(4005, RequestBody::Int16);
    map.addRequest(4006, RequestBody::Int8);
    map.addRequest(4007, RequestBody::Int8);
    map.addRequest(4009, RequestBody::Int8);
    map.addRequest(4010, RequestBody::Empty);
    map.addRequest(4012, RequestBody::Empty);
    map.addRequest(4013, RequestBody::Empty);
    map.addRequest(4014, RequestBody::Int8);
    map.addRequest(4015, RequestBody::Int8);
    map.addRequest(4017, RequestBody::Int8);
    map.addRequest(4100, RequestBody::Int8);
    map.addRequest(4101, RequestBody::Int);
    map.addRequest(4102, RequestBody::Int8);
    map.addRequest(4104, RequestBody::Empty);
    map.addRequest(4105, RequestBody::Empty);
    map.addRequest(4200, RequestBody::Empty);
    map.addRequest(4203, RequestBody::Empty);
    map.addRequest(4210, RequestBody::Empty);

    // Requests that spend money or goods: never sent twice (the diamond draw, the
    // pool draws, and the pay code, whose answer starts a payment).
    map.markSpending(4007);
    map.markSpending(4016);
    map.markSpending(4204);
}

}  // namespace Socket::welfareCmd
