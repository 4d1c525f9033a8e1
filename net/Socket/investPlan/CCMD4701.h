#pragma once
// Invests in a plan.
#include "net/Socket/Message.h"

namespace Socket::investPlan {

class CCMD4701 : public Message {
public:
    VELMORA_REQUEST(4701)
    VELMORA_MESSAGE(CCMD4701,
        (Int8, a_investPlanId))
};

}  // namespace Socket::investPlan
