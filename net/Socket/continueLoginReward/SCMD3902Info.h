#pragma once
// A reward already drawn.
#include "net/Socket/Message.h"

namespace Socket::continueLoginReward {

class SCMD3902Info : public Message {
public:
    VELMORA_MESSAGE(SCMD3902Info,
        (Int8, a_hasGetGoodsId))
};

}  // namespace Socket::continueLoginReward
