#pragma once
// Progress of accepted tasks.
#include "net/Socket/Message.h"
#include "net/Socket/taskCmd/SCMD1705Info.h"

namespace Socket::taskCmd {

class SCMD1705 : public Message {
public:
    VELMORA_COMMAND(1705)
    VELMORA_MESSAGE(SCMD1705,
        (Array<SCMD1705Info>, a_taskArr, proto))
};

}  // namespace Socket::taskCmd
