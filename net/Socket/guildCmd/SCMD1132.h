#pragma once
// Progress of a member's call for help.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class SCMD1132 : public Message {
public:
    VELMORA_COMMAND(1132)
    VELMORA_MESSAGE(SCMD1132,
        (int, a_accountId),
        (Int8, b_helpPoint),
        (Int8, c_totalHelpPoint))
};

}  // namespace Socket::guildCmd
