#pragma once
// Breaks through a hero's limit by consuming other heroes.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1517 : public Message {
public:
    VELMORA_REQUEST(1517)
    VELMORA_MESSAGE(CCMD1517,
        (uint, a_mercId),
        (Array<int>, b_mercArr))
};

}  // namespace Socket::yinglingCmd
