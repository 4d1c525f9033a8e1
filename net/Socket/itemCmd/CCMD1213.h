#pragma once
// Asks for the details of another player's item.
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class CCMD1213 : public Message {
public:
    VELMORA_REQUEST(1213)
    VELMORA_MESSAGE(CCMD1213,
        (Int8, a_type),
        (uint, b_account_id),
        (uint, c_world_id))
};

}  // namespace Socket::itemCmd
