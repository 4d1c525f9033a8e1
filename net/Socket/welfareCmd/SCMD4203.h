#pragma once
// The first-recharge flag.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4203 : public Message {
public:
    VELMORA_COMMAND(4203)
    VELMORA_MESSAGE(SCMD4203,
        (Int8, is_first))
};

}  // namespace Socket::welfareCmd
