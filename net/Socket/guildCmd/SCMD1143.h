#pragma once
// Member ranking of the guild battle.
#include "net/Socket/Message.h"
#include "net/Socket/guildCmd/SCMD1143Info.h"

namespace Socket::guildCmd {

class SCMD1143 : public Message {
public:
    VELMORA_COMMAND(1143)
    VELMORA_MESSAGE(SCMD1143,
        (int, a_my_rank),
        (Array<SCMD1143Info>, b_list, proto))
};

}  // namespace Socket::guildCmd
