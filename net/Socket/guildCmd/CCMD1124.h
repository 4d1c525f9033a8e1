#pragma once
// Lends a hero to a member; the list holds the one hero chosen (none: empty).
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class CCMD1124 : public Message {
public:
    VELMORA_REQUEST(1124)
    VELMORA_MESSAGE(CCMD1124,
        (int, a_accountId),
        (Array<int>, b_mercList))
};

}  // namespace Socket::guildCmd
