#pragma once
// Result of an equipment composition: the composed definition, or below 1.
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class SCMD1216 : public Message {
public:
    VELMORA_COMMAND(1216)
    VELMORA_MESSAGE(SCMD1216,
        (Int16, is_success))
};

}  // namespace Socket::itemCmd
