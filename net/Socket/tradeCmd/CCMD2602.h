#pragma once
// Buys a trading-house listing.
#include "net/Socket/Message.h"

namespace Socket::tradeCmd {

class CCMD2602 : public Message {
public:
    VELMORA_REQUEST(2602)
    VELMORA_MESSAGE(CCMD2602,
        (uint, id))
};

}  // namespace Socket::tradeCmd
