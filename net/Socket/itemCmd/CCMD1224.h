#pragma once
// Raises an emblem's stars.
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class CCMD1224 : public Message {
public:
    VELMORA_REQUEST(1224)
    VELMORA_MESSAGE(CCMD1224,
        (int, a_id),
        (Int8, b_buy))
};

}  // namespace Socket::itemCmd
