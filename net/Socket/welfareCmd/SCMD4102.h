#pragma once
// State of a running reward kind: amount left, next level, levels taken.
#include "net/Socket/Message.h"
#include "net/Socket/welfareCmd/SCMD4102GetLev.h"

namespace Socket::welfareCmd {

class SCMD4102 : public Message {
public:
    VELMORA_COMMAND(4102)
    VELMORA_MESSAGE(SCMD4102,
        (Int8, a_type),
        (int, b_remainCharge),
        (Int16, c_nextlev),
        (Array<SCMD4102GetLev>, d_gets, classProto))
};

}  // namespace Socket::welfareCmd
