#pragma once
// One reward: kind, definition id, count.
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class SCMD1299Info : public Message {
public:
    VELMORA_MESSAGE(SCMD1299Info,
        (Int8, a_type),
        (Int16, b_cfg),
        (int, c_num))
};

}  // namespace Socket::itemCmd
