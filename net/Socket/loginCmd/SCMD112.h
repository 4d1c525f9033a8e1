#pragma once
// Carries a JSON text; nothing depends on it.
#include "net/Socket/Message.h"

namespace Socket::loginCmd {

class SCMD112 : public Message {
public:
    VELMORA_COMMAND(112)
    VELMORA_MESSAGE(SCMD112,
        (Int32, a_platformId, 0),
        (String, b_result))
};

}  // namespace Socket::loginCmd
