#pragma once
// The player's lives left in the guild battle.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class SCMD1144 : public Message {
public:
    VELMORA_COMMAND(1144)
    VELMORA_MESSAGE(SCMD1144,
        (Int8, a_times))
};

}  // namespace Socket::guildCmd
