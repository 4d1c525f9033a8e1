#pragma once
// One market goods (element of SCMD1243.b_marketCfgList).
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class SCMD1243Info : public Message {
public:
    VELMORA_MESSAGE(SCMD1243Info,
        (Int16, a_id),
        (Int8, b_type),
        (Int32, c_cfg),
        (Int32, d_icon),
        (String, e_name),
        (String, f_des1),
        (String, g_des2),
        (Int32, h_num),
        (Int8, i_tips),
        (Int32, j_price),
        (Int32, k_oldprice),
        (Int8, l_reset),
        (Int16, m_sort_id))
};

}  // namespace Socket::itemCmd
