#pragma once
// A server text shown as a warning tip.
#include "net/Socket/Message.h"

namespace Socket::sysCmd {

class SCMD9004 : public Message {
public:
    VELMORA_COMMAND(9004)
    VELMORA_MESSAGE(SCMD9004,
        (String, content))
};

}  // namespace Socket::sysCmd
