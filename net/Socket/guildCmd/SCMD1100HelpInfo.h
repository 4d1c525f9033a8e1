#pragma once
// A member to whom the player lends heroes; c_time ends the loan (server seconds, 0: no end).
#include "net/Socket/Message.h"
#include "net/Socket/guildCmd/SCMD1100HelpInfoNode.h"

namespace Socket::guildCmd {

class SCMD1100HelpInfo : public Message {
public:
    VELMORA_MESSAGE(SCMD1100HelpInfo,
        (int, a_bHelperId),
        (String, b_bHelperName),
        (int, c_time),
        (Array<SCMD1100HelpInfoNode>, d_mercList, proto))
};

}  // namespace Socket::guildCmd
