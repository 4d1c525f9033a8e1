#pragma once
// Outcome of a breakthrough (1 success).
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1517 : public Message {
public:
    VELMORA_COMMAND(1517)
    VELMORA_MESSAGE(SCMD1517,
        (Int8, a_result))
};

}  // namespace Socket::yinglingCmd
