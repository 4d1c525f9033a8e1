#pragma once
// Declared for the login request; no feature sends it.
#include "net/Socket/Message.h"

namespace Socket::loginCmd {

class CCMD113 : public Message {
public:
    VELMORA_REQUEST(113)
    VELMORA_MESSAGE(CCMD113,
        (String, refresh_token, ""))
};

}  // namespace Socket::loginCmd
