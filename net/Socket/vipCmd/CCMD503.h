#pragma once
// The high-VIP contact details the player typed.
#include "net/Socket/Message.h"

namespace Socket::vipCmd {

class CCMD503 : public Message {
public:
    VELMORA_REQUEST(503)
    VELMORA_MESSAGE(CCMD503,
        (String, a_qq),
        (String, b_tel))
};

}  // namespace Socket::vipCmd
