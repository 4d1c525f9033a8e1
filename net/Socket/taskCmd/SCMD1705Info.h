#pragma once
// One accepted task with its new count.
#include "net/Socket/Message.h"

namespace Socket::taskCmd {

class SCMD1705Info : public Message {
public:
    VELMORA_MESSAGE(SCMD1705Info,
        (Int16, a_taskId),
        (Int16, b_nowCount))
};

}  // namespace Socket::taskCmd
