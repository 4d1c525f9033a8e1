#pragma once
// Finishes a hero's training at once.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1545 : public Message {
public:
    VELMORA_REQUEST(1545)
    VELMORA_MESSAGE(CCMD1545,
        (Int32, a_mercId),
        (Int8, b_useSpeedGoods))
};

}  // namespace Socket::yinglingCmd
