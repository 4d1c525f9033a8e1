#pragma once
// Accepts a task.
#include "net/Socket/Message.h"

namespace Socket::taskCmd {

class CCMD1700 : public Message {
public:
    VELMORA_REQUEST(1700)
    VELMORA_MESSAGE(CCMD1700,
        (Int16, a_taskId))
};

}  // namespace Socket::taskCmd
