#pragma once
// Sets an item's state mark (0 none, 1 new, 2 locked).
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class CCMD1214 : public Message {
public:
    VELMORA_REQUEST(1214)
    VELMORA_MESSAGE(CCMD1214,
        (uint, a_world_id),
        (Int8, b_state))
};

}  // namespace Socket::itemCmd
