// This package's requests without a message class (with the body each carries)
// and the requests that spend; its message classes enter the map themselves.
#include "net/Socket/CommandMap.h"

namespace Socket::welfareCmd {

void registerCommands(CommandMap& map) {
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
