#pragma once
// One guild chat line; c_type 0 said, 1 join application, 2 call for help (progress e_param1 of f_param2), 3-5
// notices.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class SCMD1131 : public Message {
public:
    VELMORA_COMMAND(1131)
    VELMORA_MESSAGE(SCMD1131,
        (int, a_accountId),
        (String, b0_name),
        (Int8, b1_post),
        (Int8, c_type),
        (String, d_content),
        (Int8, e_param1),
        (Int8, f_param2),
        (uint, g_time),
        (Int16, h_iconId),
        (Int16, i_lev),
        (Int8, j_playerType),
        (Int16, k_faminlyId))
};

}  // namespace Socket::guildCmd
