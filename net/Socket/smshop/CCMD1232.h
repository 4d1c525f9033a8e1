#pragma once
// Buys the goods of a mystery-shop slot; sent as 1234 it asks for new goods in the slot.
#include "net/Socket/Message.h"

namespace Socket::smshop {

class CCMD1232 : public Message {
public:
    VELMORA_REQUEST(1232)
    VELMORA_MESSAGE(CCMD1232,
        (int, goodId))
};

}  // namespace Socket::smshop
