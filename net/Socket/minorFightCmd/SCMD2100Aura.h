#pragma once
// An aura a unit gives its side.
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class SCMD2100Aura : public Message {
public:
    VELMORA_MESSAGE(SCMD2100Aura,
        (int, a_accountId),
        (int, b_battleId),
        (Int16, c_bufferId))
};

}  // namespace Socket::minorFightCmd
