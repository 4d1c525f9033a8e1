#pragma once
// The player's merit and place in the merit ranking, with two reward lists.
#include "net/Socket/Message.h"
#include "net/Socket/guildBossCmd/SCMD1159Get.h"

namespace Socket::guildBossCmd {

class SCMD1159 : public Message {
public:
    VELMORA_COMMAND(1159)
    VELMORA_MESSAGE(SCMD1159,
        (int, a_gongxun),
        (int, b_rank),
        (Array<SCMD1159Get>, c_rankGets, proto),
        (Array<SCMD1159Get>, d_killGets, proto))
};

}  // namespace Socket::guildBossCmd
