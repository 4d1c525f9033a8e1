#pragma once
// Result of an emblem advance.
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class SCMD1222 : public Message {
public:
    VELMORA_COMMAND(1222)
    VELMORA_MESSAGE(SCMD1222,
        (Int8, is_success))
};

}  // namespace Socket::itemCmd
