#pragma once
// Claims an invitation award.
#include "net/Socket/Message.h"

namespace Socket::loginCmd {

class CCMD109 : public Message {
public:
    VELMORA_REQUEST(109)
    VELMORA_MESSAGE(CCMD109,
        (Int8, a_awardType, 0),
        (Int32, b_userId, 0),
        (Int8, c_awardOrder, 0))
};

}  // namespace Socket::loginCmd
