#pragma once
// The reward items of the first recharge, running recharge and running consumption.
#include "net/Socket/Message.h"
#include "net/Socket/welfareCmd/SCMD4104Info.h"

namespace Socket::welfareCmd {

class SCMD4104 : public Message {
public:
    VELMORA_COMMAND(4104)
    VELMORA_MESSAGE(SCMD4104,
        (Array<SCMD4104Info>, a_firsh_charge_items, proto),
        (Array<SCMD4104Info>, b_charge_items, proto),
        (Array<SCMD4104Info>, c_consume_items, proto))
};

}  // namespace Socket::welfareCmd
