#pragma once
// Asks for every hero's talents (no fields: an empty body).
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1544 : public Message {
public:
    VELMORA_REQUEST(1544)
    VELMORA_MESSAGE(CCMD1544)
};

}  // namespace Socket::yinglingCmd
