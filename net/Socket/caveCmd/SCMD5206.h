#pragma once
// A notice of the cave.
#include "net/Socket/Message.h"

namespace Socket::caveCmd {

class SCMD5206 : public Message {
public:
    VELMORA_COMMAND(5206)
    VELMORA_MESSAGE(SCMD5206,
        (Int8, a_type),
        (String, b_des))
};

}  // namespace Socket::caveCmd
