#pragma once
// The player's investment state: plans bought, rewards ready and collected.
#include "net/Socket/Message.h"
#include "net/Socket/investPlan/SCMD4700PlanInfo.h"
#include "net/Socket/investPlan/SCMD4700canRewardInfo.h"
#include "net/Socket/investPlan/SCMD4700hasRewardInfo.h"

namespace Socket::investPlan {

class SCMD4700 : public Message {
public:
    VELMORA_COMMAND(4700)
    VELMORA_MESSAGE(SCMD4700,
        (Array<SCMD4700PlanInfo>, a_hasBuyPlanList, proto),
        (Array<SCMD4700canRewardInfo>, b_canGetRewardList, proto),
        (Array<SCMD4700hasRewardInfo>, c_hasGetRewardList, proto))
};

}  // namespace Socket::investPlan
