#pragma once
// Registered; no feature handles it.
#include "net/Socket/Message.h"

namespace Socket::smshop {

class SCMD1232 : public Message {
public:
    VELMORA_COMMAND(1232)
    VELMORA_MESSAGE(SCMD1232,
        (Int16, a_lastStoryId),
        (Int8, b_canStart))
};

}  // namespace Socket::smshop
