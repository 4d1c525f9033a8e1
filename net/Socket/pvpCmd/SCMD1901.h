#pragma once
// A robbery was bought.
#include "net/Socket/Message.h"

namespace Socket::pvpCmd {

class SCMD1901 : public Message {
public:
    VELMORA_COMMAND(1901)
    VELMORA_MESSAGE(SCMD1901,
        (Int8, a_lelfTimes),
        (Int8, b_totalTimes))
};

}  // namespace Socket::pvpCmd
