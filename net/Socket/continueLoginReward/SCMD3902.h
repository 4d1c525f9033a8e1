#pragma once
// The consecutive-login state: turn, draws left, rewards drawn.
#include "net/Socket/Message.h"
#include "net/Socket/continueLoginReward/SCMD3902Info.h"

namespace Socket::continueLoginReward {

class SCMD3902 : public Message {
public:
    VELMORA_COMMAND(3902)
    VELMORA_MESSAGE(SCMD3902,
        (Int8, a_currentTurn),
        (Int8, b_nowGetNum),
        (Array<SCMD3902Info>, c_hasGetList, proto))
};

}  // namespace Socket::continueLoginReward
