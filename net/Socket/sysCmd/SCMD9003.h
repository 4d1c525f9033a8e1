#pragma once
// An item id whose name is shown with a fixed text.
#include "net/Socket/Message.h"

namespace Socket::sysCmd {

class SCMD9003 : public Message {
public:
    VELMORA_COMMAND(9003)
    VELMORA_MESSAGE(SCMD9003,
        (Int16, a))
};

}  // namespace Socket::sysCmd
