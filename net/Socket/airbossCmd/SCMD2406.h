#pragma once
// When the world-boss attack cool-down ends.
#include "net/Socket/Message.h"

namespace Socket::airbossCmd {

class SCMD2406 : public Message {
public:
    VELMORA_COMMAND(2406)
    VELMORA_MESSAGE(SCMD2406,
        (uint, a_cdtime))
};

}  // namespace Socket::airbossCmd
