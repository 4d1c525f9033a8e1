#pragma once
// A new friend (message 1805, also the element of SCMD1800).
#include "net/Socket/Message.h"

namespace Socket::friendCmd {

class SCMDFriendVo : public Message {
public:
    VELMORA_COMMAND(1805)
    VELMORA_MESSAGE(SCMDFriendVo,
        (Int32, a_roleId),
        (Int16, b_sourceId),
        (String, c_roleName),
        (Int16, d_roleLevel),
        (Int8, e_sex),
        (Int32, f_jiaohuTimes),
        (Int32, g_queue),
        (Int8, h_state),
        (Int8, i_zengSongState),
        (Int8, j_lingQuState))
};

}  // namespace Socket::friendCmd
