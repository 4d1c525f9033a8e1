#pragma once
// Purchase count and state of one market goods.
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class SCMD1210Info : public Message {
public:
    VELMORA_MESSAGE(SCMD1210Info,
        (Int16, a_id),
        (int, b_num),
        (Int8, c_state))
};

}  // namespace Socket::itemCmd
