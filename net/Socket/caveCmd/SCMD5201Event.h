#pragma once
// One event on a cave block.
#include "net/Socket/Message.h"

namespace Socket::caveCmd {

class SCMD5201Event : public Message {
public:
    VELMORA_MESSAGE(SCMD5201Event,
        (Int16, a_id),
        (int, b_arg1),
        (Int16, c_arg2),
        (Int16, d_arg3))
};

}  // namespace Socket::caveCmd
