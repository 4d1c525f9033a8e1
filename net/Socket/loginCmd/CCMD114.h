#pragma once
// Changes the nickname.
#include "net/Socket/Message.h"

namespace Socket::loginCmd {

class CCMD114 : public Message {
public:
    VELMORA_REQUEST(114)
    VELMORA_MESSAGE(CCMD114,
        (String, a_nickName),
        (Int8, b_isNoticeWorld))
};

}  // namespace Socket::loginCmd
