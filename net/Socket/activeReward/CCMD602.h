#pragma once
// Asks for the point chests.
#include "net/Socket/Message.h"

namespace Socket::activeReward {

class CCMD602 : public Message {
public:
    VELMORA_REQUEST(602)
    VELMORA_MESSAGE(CCMD602)
};

}  // namespace Socket::activeReward
