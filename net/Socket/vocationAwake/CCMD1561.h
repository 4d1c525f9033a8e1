#pragma once
// Asks for every awakening of every hero (no fields: an empty body).
#include "net/Socket/Message.h"

namespace Socket::vocationAwake {

class CCMD1561 : public Message {
public:
    VELMORA_REQUEST(1561)
    VELMORA_MESSAGE(CCMD1561)
};

}  // namespace Socket::vocationAwake
