#pragma once
// A task has been accepted.
#include "net/Socket/Message.h"

namespace Socket::taskCmd {

class SCMD1700 : public Message {
public:
    VELMORA_COMMAND(1700)
    VELMORA_MESSAGE(SCMD1700,
        (Int16, a_taskId))
};

}  // namespace Socket::taskCmd
