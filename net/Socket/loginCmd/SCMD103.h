#pragma once
// Level and experience update.
#include "net/Socket/Message.h"

namespace Socket::loginCmd {

class SCMD103 : public Message {
public:
    VELMORA_COMMAND(103)
    VELMORA_MESSAGE(SCMD103,
        (Int16, a_level),
        (uint, b_currExp),
        (uint, c_totalExp))
};

}  // namespace Socket::loginCmd
