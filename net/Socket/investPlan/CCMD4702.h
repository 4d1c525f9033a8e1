#pragma once
// Collects an investment reward.
#include "net/Socket/Message.h"

namespace Socket::investPlan {

class CCMD4702 : public Message {
public:
    VELMORA_REQUEST(4702)
    VELMORA_MESSAGE(CCMD4702,
        (Int16, a_investPlanRewardId))
};

}  // namespace Socket::investPlan
