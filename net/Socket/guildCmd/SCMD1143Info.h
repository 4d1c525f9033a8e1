#pragma once
// A member of the battle ranking, with the lives left.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class SCMD1143Info : public Message {
public:
    VELMORA_MESSAGE(SCMD1143Info,
        (int, a_id),
        (String, b_name),
        (int, c_point),
        (String, d_guild_name),
        (Int8, e_lives))
};

}  // namespace Socket::guildCmd
