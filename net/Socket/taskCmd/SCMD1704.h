#pragma once
// Tasks that have become available.
#include "net/Socket/Message.h"

namespace Socket::taskCmd {

class SCMD1704 : public Message {
public:
    VELMORA_COMMAND(1704)
    VELMORA_MESSAGE(SCMD1704,
        (Array<Int16>, a_taskArr, proto))
};

}  // namespace Socket::taskCmd
