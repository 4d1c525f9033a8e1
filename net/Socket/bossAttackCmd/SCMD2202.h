#pragma once
// The cool-down between boss fights and the diamonds that clearing it costs.
#include "net/Socket/Message.h"

namespace Socket::bossAttackCmd {

class SCMD2202 : public Message {
public:
    VELMORA_COMMAND(2202)
    VELMORA_MESSAGE(SCMD2202,
        (int, a_time),
        (int, b_cdCostDiamond))
};

}  // namespace Socket::bossAttackCmd
