#pragma once
// Enters an invitation code.
#include "net/Socket/Message.h"

namespace Socket::loginCmd {

class CCMD108 : public Message {
public:
    VELMORA_REQUEST(108)
    VELMORA_MESSAGE(CCMD108,
        (String, a_inviteCode))
};

}  // namespace Socket::loginCmd
