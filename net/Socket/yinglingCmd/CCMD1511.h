#pragma once
// Raises a hero by consuming other heroes.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1511 : public Message {
public:
    VELMORA_REQUEST(1511)
    VELMORA_MESSAGE(CCMD1511,
        (uint, a_mercId),
        (Array<int>, b_mercArr))
};

}  // namespace Socket::yinglingCmd
