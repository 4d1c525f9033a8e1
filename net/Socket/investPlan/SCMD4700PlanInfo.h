#pragma once
// A plan the player bought.
#include "net/Socket/Message.h"

namespace Socket::investPlan {

class SCMD4700PlanInfo : public Message {
public:
    VELMORA_MESSAGE(SCMD4700PlanInfo,
        (Int8, a_planId))
};

}  // namespace Socket::investPlan
