#pragma once
// One value of the player's arena state changed.
#include "net/Socket/Message.h"

namespace Socket::arena {

class SCMD5107 : public Message {
public:
    VELMORA_COMMAND(5107)
    VELMORA_MESSAGE(SCMD5107,
        (Int8, a_type),
        (Int32, b_value))
};

}  // namespace Socket::arena
