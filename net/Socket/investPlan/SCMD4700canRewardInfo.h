#pragma once
// An investment reward ready to collect.
#include "net/Socket/Message.h"

namespace Socket::investPlan {

class SCMD4700canRewardInfo : public Message {
public:
    VELMORA_MESSAGE(SCMD4700canRewardInfo,
        (Int16, a_rewardId))
};

}  // namespace Socket::investPlan
