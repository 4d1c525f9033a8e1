#pragma once
// Developer command: a command type and a value.
#include "net/Socket/Message.h"

namespace Socket::gmCmd {

class CCMD2801 : public Message {
public:
    VELMORA_REQUEST(2801)
    VELMORA_MESSAGE(CCMD2801,
        (Int16, a_type),
        (int, b_value))
};

}  // namespace Socket::gmCmd
