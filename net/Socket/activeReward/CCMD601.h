#pragma once
// Asks for the day's missions with their activity points.
#include "net/Socket/Message.h"

namespace Socket::activeReward {

class CCMD601 : public Message {
public:
    VELMORA_REQUEST(601)
    VELMORA_MESSAGE(CCMD601)
};

}  // namespace Socket::activeReward
