#pragma once
// A reward item: tag, goods, description, career, name, amount.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4104Info : public Message {
public:
    VELMORA_MESSAGE(SCMD4104Info,
        (int, a_tar),
        (Int16, b_cfg),
        (String, c_des),
        (Int8, d_career),
        (String, f_name),
        (int, g_num))
};

}  // namespace Socket::welfareCmd
