#pragma once
// The running effects of wood tools.
#include "net/Socket/Message.h"

namespace Socket::villageCmd {

class SCMD5030 : public Message {
public:
    VELMORA_COMMAND(5030)
    VELMORA_MESSAGE(SCMD5030,
        (int, a_add_time),
        (Int16, b_add_rate),
        (int, c_auto_time))
};

}  // namespace Socket::villageCmd
