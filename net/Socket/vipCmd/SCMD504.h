#pragma once
// Asks the player for the high-VIP contact details.
#include "net/Socket/Message.h"

namespace Socket::vipCmd {

class SCMD504 : public Message {
public:
    VELMORA_COMMAND(504)
    VELMORA_MESSAGE(SCMD504,
        (Int8, a_sign))
};

}  // namespace Socket::vipCmd
