#pragma once
// Draws a card.
#include "net/Socket/Message.h"

namespace Socket::continueLoginReward {

class CCMD3903 : public Message {
public:
    VELMORA_REQUEST(3903)
    VELMORA_MESSAGE(CCMD3903)
};

}  // namespace Socket::continueLoginReward
