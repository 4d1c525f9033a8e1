#pragma once
// A player ranked by fight points.
#include "net/Socket/Message.h"

namespace Socket::rankCmd {

class SCMD1305Node : public Message {
public:
    VELMORA_MESSAGE(SCMD1305Node,
        (Int16, a_rank),
        (int, b_accountId),
        (String, c_name),
        (String, d_guild_name),
        (Int16, e_lv),
        (Int16, f_pic),
        (int, g_point))
};

}  // namespace Socket::rankCmd
