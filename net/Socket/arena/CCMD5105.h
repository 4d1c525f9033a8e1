#pragma once
// Challenges an arena player by his place.
#include "net/Socket/Message.h"

namespace Socket::arena {

class CCMD5105 : public Message {
public:
    VELMORA_REQUEST(5105)
    VELMORA_MESSAGE(CCMD5105,
        (Int32, a_rank),
        (Int8, b_isUseDiamond))
};

}  // namespace Socket::arena
