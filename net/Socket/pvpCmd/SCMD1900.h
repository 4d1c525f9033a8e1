#pragma once
// The plunder state: robberies left and bought, their price and the targets.
#include "net/Socket/Message.h"
#include "net/Socket/pvpCmd/SCMD1900Node.h"

namespace Socket::pvpCmd {

class SCMD1900 : public Message {
public:
    VELMORA_COMMAND(1900)
    VELMORA_MESSAGE(SCMD1900,
        (Int8, a1_freeRobNum),
        (Int8, a2_totalRobNum),
        (Int8, a3_currentRobNum),
        (int, b_shuijingNum),
        (Array<SCMD1900Node>, c_roberList, proto),
        (Int32, e_canBuyNum))
};

}  // namespace Socket::pvpCmd
