#pragma once
// One plunder battle report; alone, a new report pushed by the server.
#include "net/Socket/Message.h"

namespace Socket::pvpCmd {

class SCMD1904Node : public Message {
public:
    VELMORA_COMMAND(1907)
    VELMORA_MESSAGE(SCMD1904Node,
        (int, a_reportId),
        (Int8, b_type),
        (String, c_name),
        (Int16, d_icon),
        (Int8, e_lev),
        (int, f_jiangbei),
        (Int8, g_result),
        (int, h_myJiangbei),
        (Int8, i_isNew),
        (String, j_gonghuiName))
};

}  // namespace Socket::pvpCmd
