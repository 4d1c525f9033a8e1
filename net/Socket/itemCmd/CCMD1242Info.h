#pragma once
// One treasure attribute sent for a re-roll (element of CCMD1242.d_list).
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class CCMD1242Info : public Message {
public:
    VELMORA_MESSAGE(CCMD1242Info,
        (Int8, a_id),
        (Int16, b_type))
};

}  // namespace Socket::itemCmd
