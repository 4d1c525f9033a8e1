#pragma once
// Login result: a_state 0 accepted, 1 no role yet, 2 banned.
#include "net/Socket/Message.h"

namespace Socket::loginCmd {

class SCMD100 : public Message {
public:
    VELMORA_COMMAND(100)
    VELMORA_MESSAGE(SCMD100,
        (Int8, a_state, 0),
        (Int32, b_userId, 0),
        (String, c_suid, ""))
};

}  // namespace Socket::loginCmd
