#pragma once
// A hero lent to the player, and whether the player accepted it.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class SCMD1100BHelpInfoNode : public Message {
public:
    VELMORA_MESSAGE(SCMD1100BHelpInfoNode,
        (int, a_mercId),
        (Int16, b_mercCfgId),
        (Int16, c_lev),
        (Int8, d_hasAccept))
};

}  // namespace Socket::guildCmd
