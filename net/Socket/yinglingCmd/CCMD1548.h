#pragma once
// Locks (1) or unlocks (0) a hero; not answered.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1548 : public Message {
public:
    VELMORA_REQUEST(1548)
    VELMORA_MESSAGE(CCMD1548,
        (uint, a_mercId),
        (Int8, b_isLock))
};

}  // namespace Socket::yinglingCmd
