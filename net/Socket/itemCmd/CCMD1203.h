#pragma once
// Puts an item on a hero.
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class CCMD1203 : public Message {
public:
    VELMORA_REQUEST(1203)
    VELMORA_MESSAGE(CCMD1203,
        (uint, a_role_id),
        (uint, b_item_id),
        (uint, c_change_id))
};

}  // namespace Socket::itemCmd
