#pragma once
// Activates an awakening of a hero.
#include "net/Socket/Message.h"

namespace Socket::vocationAwake {

class CCMD1559 : public Message {
public:
    VELMORA_REQUEST(1559)
    VELMORA_MESSAGE(CCMD1559,
        (Int32, a_merId),
        (Int8, b_awakeid))
};

}  // namespace Socket::vocationAwake
