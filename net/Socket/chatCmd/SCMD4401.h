#pragma once
// One world chat line (also the element of SCMD4400).
#include "net/Socket/Message.h"

namespace Socket::chatCmd {

class SCMD4401 : public Message {
public:
    VELMORA_COMMAND(4401)
    VELMORA_MESSAGE(SCMD4401,
        (int, a_id),
        (String, b_name),
        (String, c_content),
        (uint, d_time),
        (Int16, e_icon),
        (Int16, f_lv),
        (Int8, g_vip),
        (Int8, h_type),
        (Int16, i_familyId))
};

}  // namespace Socket::chatCmd
