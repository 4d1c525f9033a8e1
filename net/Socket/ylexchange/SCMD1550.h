#pragma once
// Outcome of a hero exchange: the hero obtained.
#include "net/Socket/Message.h"

namespace Socket::ylexchange {

class SCMD1550 : public Message {
public:
    VELMORA_COMMAND(1550)
    VELMORA_MESSAGE(SCMD1550,
        (Int8, a_type),
        (Int32, b_merId))
};

}  // namespace Socket::ylexchange
