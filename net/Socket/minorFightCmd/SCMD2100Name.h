#pragma once
// A player taking part in a battle, with the player's team.
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class SCMD2100Name : public Message {
public:
    VELMORA_MESSAGE(SCMD2100Name,
        (int, a_accountId),
        (String, b_name),
        (Int8, c_TeamId))
};

}  // namespace Socket::minorFightCmd
