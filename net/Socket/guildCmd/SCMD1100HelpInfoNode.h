#pragma once
// One of the player's heroes lent out.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class SCMD1100HelpInfoNode : public Message {
public:
    VELMORA_MESSAGE(SCMD1100HelpInfoNode,
        (int, a_mercId),
        (Int16, b_mercCfgId),
        (Int16, c_lev))
};

}  // namespace Socket::guildCmd
