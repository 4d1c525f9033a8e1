#pragma once
// Asks for the consecutive-login state.
#include "net/Socket/Message.h"

namespace Socket::continueLoginReward {

class CCMD3902 : public Message {
public:
    VELMORA_REQUEST(3902)
    VELMORA_MESSAGE(CCMD3902)
};

}  // namespace Socket::continueLoginReward
