#pragma once
// An investment reward already collected.
#include "net/Socket/Message.h"

namespace Socket::investPlan {

class SCMD4700hasRewardInfo : public Message {
public:
    VELMORA_MESSAGE(SCMD4700hasRewardInfo,
        (Int16, a_rewardId))
};

}  // namespace Socket::investPlan
