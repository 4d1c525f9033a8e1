#pragma once
// Guild ranking of the guild battle.
#include "net/Socket/Message.h"
#include "net/Socket/guildCmd/SCMD1142Info.h"

namespace Socket::guildCmd {

class SCMD1142 : public Message {
public:
    VELMORA_COMMAND(1142)
    VELMORA_MESSAGE(SCMD1142,
        (Int16, a_my_guild_id),
        (int, b_my_rank),
        (Array<SCMD1142Info>, c_list, proto))
};

}  // namespace Socket::guildCmd
