#pragma once
// The limit on village buildings and when it rises.
#include "net/Socket/Message.h"

namespace Socket::villageCmd {

class SCMD5027 : public Message {
public:
    VELMORA_COMMAND(5027)
    VELMORA_MESSAGE(SCMD5027,
        (Int16, a_limit),
        (Int16, b_next_lv),
        (Int16, c_next_limit))
};

}  // namespace Socket::villageCmd
