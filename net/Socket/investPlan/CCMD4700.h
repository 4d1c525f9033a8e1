#pragma once
// Asks for the player's investment state.
#include "net/Socket/Message.h"

namespace Socket::investPlan {

class CCMD4700 : public Message {
public:
    VELMORA_REQUEST(4700)
    VELMORA_MESSAGE(CCMD4700)
};

}  // namespace Socket::investPlan
