#pragma once
// Asks for the roster of owned heroes (no fields: an empty body).
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1500 : public Message {
public:
    VELMORA_REQUEST(1500)
    VELMORA_MESSAGE(CCMD1500)
};

}  // namespace Socket::yinglingCmd
