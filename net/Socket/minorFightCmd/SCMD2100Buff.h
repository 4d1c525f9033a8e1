#pragma once
// A buff set, renewed or ended (remaining time below 1) by an action.
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class SCMD2100Buff : public Message {
public:
    VELMORA_MESSAGE(SCMD2100Buff,
        (int, a_owner),
        (Int16, b_buffId),
        (Int16, c1_buffUniqueId),
        (Int16, c_remainTime))
};

}  // namespace Socket::minorFightCmd
