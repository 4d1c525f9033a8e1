#pragma once
// The world boss and its health.
#include "net/Socket/Message.h"

namespace Socket::airbossCmd {

class SCMD2401 : public Message {
public:
    VELMORA_COMMAND(2401)
    VELMORA_MESSAGE(SCMD2401,
        (int, a_bossId),
        (int, b_mongId),
        (int, c_curBlood),
        (int, d_totalBlood))
};

}  // namespace Socket::airbossCmd
