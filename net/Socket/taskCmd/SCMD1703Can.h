#pragma once
// One task that can be accepted.
#include "net/Socket/Message.h"

namespace Socket::taskCmd {

class SCMD1703Can : public Message {
public:
    VELMORA_MESSAGE(SCMD1703Can,
        (Int16, a_taskId))
};

}  // namespace Socket::taskCmd
