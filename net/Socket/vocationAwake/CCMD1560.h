#pragma once
// Raises one skill of an awakening.
#include "net/Socket/Message.h"

namespace Socket::vocationAwake {

class CCMD1560 : public Message {
public:
    VELMORA_REQUEST(1560)
    VELMORA_MESSAGE(CCMD1560,
        (Int32, a_merId),
        (Int8, b_awakeId),
        (Int8, c_skillId))
};

}  // namespace Socket::vocationAwake
