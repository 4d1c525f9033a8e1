#pragma once
// Items got for a redeemed code.
#include "net/Socket/Message.h"
#include "net/Socket/welfareCmd/SCMD4011Info.h"

namespace Socket::welfareCmd {

class SCMD4011 : public Message {
public:
    VELMORA_COMMAND(4011)
    VELMORA_MESSAGE(SCMD4011,
        (Int8, a_type),
        (Array<SCMD4011Info>, b_awards, proto))
};

}  // namespace Socket::welfareCmd
