#pragma once
// A member who lends heroes to the player; c_time ends the loan (server seconds, 0: no end).
#include "net/Socket/Message.h"
#include "net/Socket/guildCmd/SCMD1100BHelpInfoNode.h"

namespace Socket::guildCmd {

class SCMD1100BHelpInfo : public Message {
public:
    VELMORA_MESSAGE(SCMD1100BHelpInfo,
        (int, a_helperId),
        (String, b_helperName),
        (int, c_time),
        (Array<SCMD1100BHelpInfoNode>, d_mercList, proto))
};

}  // namespace Socket::guildCmd
