#pragma once
// The player's emblem tower points.
#include "net/Socket/Message.h"

namespace Socket::hzcopyCmd {

class SCMD2801 : public Message {
public:
    VELMORA_COMMAND(2801)
    VELMORA_MESSAGE(SCMD2801,
        (int, a_integral))
};

}  // namespace Socket::hzcopyCmd
