#pragma once
// Buys goods from the guild shop (b_type 1 normal, 2 special) with contribution points.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class CCMD1152 : public Message {
public:
    VELMORA_REQUEST(1152)
    VELMORA_MESSAGE(CCMD1152,
        (Int32, a_goodsId),
        (Int8, b_type))
};

}  // namespace Socket::guildCmd
