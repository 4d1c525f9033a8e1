/*
 * Declares command 1801, which its name does not show; the request of the same number carries a
 * bare Int32. The fields are Int32 except i_yingLingNum, an Int16, and three strings.
 */
#pragma once
// A player's profile (message 1801).
#include "net/Socket/Message.h"

namespace Socket::friendCmd {

class SCMDFriendInfo : public Message {
public:
    VELMORA_COMMAND(1801)
    VELMORA_MESSAGE(SCMDFriendInfo,
        (Int32, a_roleId),
        (Int32, b_currExp),
        (Int32, c_totalExp),
        (Int32, d_coin),
        (Int32, e_crystal),
        (Int32, f_wood),
        (Int32, g_diamond),
        (Int32, h_miGongNum),
        (Int16, i_yingLingNum),
        (String, j_gongHui),
        (Int32, k_time),
        (String, l_name),
        (Int32, m_rank),
        (String, n_headmanName))
};

}  // namespace Socket::friendCmd
