#pragma once
// Hands in a task for its award.
#include "net/Socket/Message.h"

namespace Socket::taskCmd {

class CCMD1701 : public Message {
public:
    VELMORA_REQUEST(1701)
    VELMORA_MESSAGE(CCMD1701,
        (Int16, a_taskId))
};

}  // namespace Socket::taskCmd
