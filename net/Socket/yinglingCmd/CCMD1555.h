#pragma once
// Draws advancement results for a hero.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1555 : public Message {
public:
    VELMORA_REQUEST(1555)
    VELMORA_MESSAGE(CCMD1555,
        (uint, a_mercId),
        (Int8, b_times))
};

}  // namespace Socket::yinglingCmd
