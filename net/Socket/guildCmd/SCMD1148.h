#pragma once
// The guild battle scene the player is placed in.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class SCMD1148 : public Message {
public:
    VELMORA_COMMAND(1148)
    VELMORA_MESSAGE(SCMD1148,
        (int, a_scene),
        (String, b_playerName))
};

}  // namespace Socket::guildCmd
