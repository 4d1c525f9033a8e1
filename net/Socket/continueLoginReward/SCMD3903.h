#pragma once
// The drawn card's reward.
#include "net/Socket/Message.h"

namespace Socket::continueLoginReward {

class SCMD3903 : public Message {
public:
    VELMORA_COMMAND(3903)
    VELMORA_MESSAGE(SCMD3903,
        (Int8, a_rewardId))
};

}  // namespace Socket::continueLoginReward
