#pragma once
// Answer to a market purchase.
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class SCMD1211 : public Message {
public:
    VELMORA_COMMAND(1211)
    VELMORA_MESSAGE(SCMD1211,
        (int, a_price))
};

}  // namespace Socket::itemCmd
