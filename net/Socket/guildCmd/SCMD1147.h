#pragma once
// One new line of the guild battle progress log.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class SCMD1147 : public Message {
public:
    VELMORA_COMMAND(1147)
    VELMORA_MESSAGE(SCMD1147,
        (String, a_name),
        (String, b_guild_name),
        (Int8, c_state))
};

}  // namespace Socket::guildCmd
