#pragma once
// Answers a hero loan offered by a member: a_type 1 accept, 0 reject.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class CCMD1164 : public Message {
public:
    VELMORA_REQUEST(1164)
    VELMORA_MESSAGE(CCMD1164,
        (Int8, a_type),
        (Int32, b_accountID))
};

}  // namespace Socket::guildCmd
