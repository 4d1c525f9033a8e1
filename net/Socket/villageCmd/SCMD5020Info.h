/*
 * Array element of SCMD5020; a_id is an int, as in CCMD5026 and SCMD5021Info, while b_cfg is a
 * separate Int16.
 */
#pragma once
// One village building.
#include "net/Socket/Message.h"

namespace Socket::villageCmd {

class SCMD5020Info : public Message {
public:
    VELMORA_MESSAGE(SCMD5020Info,
        (int, a_id),
        (Int16, b_cfg),
        (Int8, c_pos),
        (Int8, d_state),
        (Int8, e_new),
        (int, f_start_time),
        (int, g_finish_time))
};

}  // namespace Socket::villageCmd
