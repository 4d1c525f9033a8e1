#pragma once
// Takes an item off a hero.
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class CCMD1205 : public Message {
public:
    VELMORA_REQUEST(1205)
    VELMORA_MESSAGE(CCMD1205,
        (uint, a_role_id),
        (uint, b_item_id))
};

}  // namespace Socket::itemCmd
