/*
 * Entry of SCMD1302's d_rankList; its fields match SCMD1301Node up to i_explorationRate, without
 * d_post, so the prefixes jump from c_ to e_.
 */
#pragma once
// A ranked player.
#include "net/Socket/Message.h"

namespace Socket::rankCmd {

class SCMD1302Node : public Message {
public:
    VELMORA_MESSAGE(SCMD1302Node,
        (Int16, a_rank),
        (int, b_accountId),
        (Int8, c_lev),
        (String, e_name),
        (Int16, f_bHelpNum),
        (Int16, g_helpNuM),
        (int, h_honour),
        (int, i_explorationRate))
};

}  // namespace Socket::rankCmd
