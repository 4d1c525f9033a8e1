#pragma once
// Registered; no feature handles it.
#include "net/Socket/Message.h"

namespace Socket::economyCmd {

class SCMD2504 : public Message {
public:
    VELMORA_COMMAND(2504)
    VELMORA_MESSAGE(SCMD2504,
        (Int8, a_result))
};

}  // namespace Socket::economyCmd
