#pragma once
// One fairy drawn and where the wheel stopped.
#include "net/Socket/Message.h"

namespace Socket::fairyCmd {

class SCMD4501Info : public Message {
public:
    VELMORA_MESSAGE(SCMD4501Info,
        (Int16, a_cfg),
        (Int8, b_pos))
};

}  // namespace Socket::fairyCmd
