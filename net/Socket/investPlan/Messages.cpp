// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/investPlan/CCMD4700.h"
#include "net/Socket/investPlan/CCMD4701.h"
#include "net/Socket/investPlan/CCMD4702.h"
#include "net/Socket/investPlan/SCMD4700.h"
#include "net/Socket/investPlan/SCMD4700PlanInfo.h"
#include "net/Socket/investPlan/SCMD4700canRewardInfo.h"
#include "net/Socket/investPlan/SCMD4700hasRewardInfo.h"
#include "net/Socket/investPlan/SCMD4703.h"
#include "net/Socket/investPlan/SCMD4703Award.h"
#include "net/Socket/investPlan/SCMD4703Invest.h"

namespace Socket::investPlan {

// The list holds the records as well as the messages: the three element types of SCMD4700 and the
// two of SCMD4703 need field tables of their own. Request 4703 has no class to name here;
// Commands.cpp registers it with an empty body.
VELMORA_DEFINE_MESSAGES(CCMD4700, CCMD4701, CCMD4702, SCMD4700, SCMD4700PlanInfo, SCMD4700canRewardInfo,
                        SCMD4700hasRewardInfo, SCMD4703, SCMD4703Award, SCMD4703Invest)

}  // namespace Socket::investPlan
