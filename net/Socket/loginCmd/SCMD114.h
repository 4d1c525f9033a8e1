#pragma once
// The nickname was changed.
#include "net/Socket/Message.h"

namespace Socket::loginCmd {

class SCMD114 : public Message {
public:
    VELMORA_COMMAND(114)
    VELMORA_MESSAGE(SCMD114,
        (String, a_newNickName))
};

}  // namespace Socket::loginCmd
