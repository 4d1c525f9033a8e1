#pragma once
// The value of one server-stored flag.
#include "net/Socket/Message.h"

namespace Socket::sysCmd {

class SCMD9005 : public Message {
public:
    VELMORA_COMMAND(9005)
    VELMORA_MESSAGE(SCMD9005,
        (Int16, a_type),
        (int, b_value))
};

}  // namespace Socket::sysCmd
