#pragma once
// A world-boss attack may start: the battle scene.
#include "net/Socket/Message.h"

namespace Socket::airbossCmd {

class SCMD2402 : public Message {
public:
    VELMORA_COMMAND(2402)
    VELMORA_MESSAGE(SCMD2402,
        (int, a_copyId))
};

}  // namespace Socket::airbossCmd
