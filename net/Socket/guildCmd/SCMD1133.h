#pragma once
// New progress of a member's join-application line.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class SCMD1133 : public Message {
public:
    VELMORA_COMMAND(1133)
    VELMORA_MESSAGE(SCMD1133,
        (int, a_accountId),
        (Int8, b_param1))
};

}  // namespace Socket::guildCmd
