#pragma once
// Merit and gold that a world-boss attack earned.
#include "net/Socket/Message.h"

namespace Socket::airbossCmd {

class SCMD2403 : public Message {
public:
    VELMORA_COMMAND(2403)
    VELMORA_MESSAGE(SCMD2403,
        (int, a_gongxun),
        (int, b_gold))
};

}  // namespace Socket::airbossCmd
