#pragma once
// The stamina purchase succeeded.
#include "net/Socket/Message.h"

namespace Socket::economyCmd {

class SCMD2503 : public Message {
public:
    VELMORA_COMMAND(2503)
    VELMORA_MESSAGE(SCMD2503)
};

}  // namespace Socket::economyCmd
