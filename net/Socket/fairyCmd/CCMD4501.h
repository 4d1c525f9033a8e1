#pragma once
// Draws fairies on the wheel.
#include "net/Socket/Message.h"

namespace Socket::fairyCmd {

class CCMD4501 : public Message {
public:
    VELMORA_REQUEST(4501)
    VELMORA_MESSAGE(CCMD4501,
        (Int8, a_type),
        (Int8, b_times))
};

}  // namespace Socket::fairyCmd
