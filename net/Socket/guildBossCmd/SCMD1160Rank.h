#pragma once
// A player of the merit ranking.
#include "net/Socket/Message.h"

namespace Socket::guildBossCmd {

class SCMD1160Rank : public Message {
public:
    VELMORA_MESSAGE(SCMD1160Rank,
        (int, a_accountId),
        (String, b_name),
        (Int16, c_headId),
        (Int16, d_lev),
        (int, e_gongxun))
};

}  // namespace Socket::guildBossCmd
