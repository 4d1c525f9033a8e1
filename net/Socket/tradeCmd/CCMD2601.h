#pragma once
// Puts an item on sale in the trading house.
#include "net/Socket/Message.h"

namespace Socket::tradeCmd {

class CCMD2601 : public Message {
public:
    VELMORA_REQUEST(2601)
    VELMORA_MESSAGE(CCMD2601,
        (uint, a_world_id),
        (uint, b_price))
};

}  // namespace Socket::tradeCmd
