#pragma once
// Leaves the own guild (0) or expels the member of this account id.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class CCMD1135 : public Message {
public:
    VELMORA_REQUEST(1135)
    VELMORA_MESSAGE(CCMD1135,
        (int, a_exit))
};

}  // namespace Socket::guildCmd
