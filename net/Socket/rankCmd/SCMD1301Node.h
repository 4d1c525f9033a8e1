#pragma once
// A guild member: place, account, level, post, name, help counts, honour, exploration, last login, contribution.
#include "net/Socket/Message.h"

namespace Socket::rankCmd {

class SCMD1301Node : public Message {
public:
    VELMORA_MESSAGE(SCMD1301Node,
        (Int16, a_rank),
        (int, b_accountId),
        (Int8, c_lev),
        (Int8, d_post),
        (String, e_name),
        (Int16, f_bHelpNum),
        (Int16, g_helpNuM),
        (int, h_honour),
        (int, i_explorationRate),
        (int, j_last_login),
        (int, k_devote))
};

}  // namespace Socket::rankCmd
