#pragma once
// The fixed and the recharge-dependent reward entries.
#include "net/Socket/Message.h"
#include "net/Socket/welfareCmd/WelfareInfo.h"

namespace Socket::welfareCmd {

class SCMD4000 : public Message {
public:
    VELMORA_COMMAND(4000)
    VELMORA_MESSAGE(SCMD4000,
        (Array<WelfareInfo>, a_normal, proto),
        (Array<WelfareInfo>, b_charge, proto))
};

}  // namespace Socket::welfareCmd
