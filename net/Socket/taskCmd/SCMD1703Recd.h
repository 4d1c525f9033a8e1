#pragma once
// One accepted task with its count.
#include "net/Socket/Message.h"

namespace Socket::taskCmd {

class SCMD1703Recd : public Message {
public:
    VELMORA_MESSAGE(SCMD1703Recd,
        (Int16, a_taskId),
        (Int16, b_nowCount))
};

}  // namespace Socket::taskCmd
