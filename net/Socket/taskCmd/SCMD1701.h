#pragma once
// A task has been handed in.
#include "net/Socket/Message.h"

namespace Socket::taskCmd {

class SCMD1701 : public Message {
public:
    VELMORA_COMMAND(1701)
    VELMORA_MESSAGE(SCMD1701,
        (Int16, a_taskId))
};

}  // namespace Socket::taskCmd
