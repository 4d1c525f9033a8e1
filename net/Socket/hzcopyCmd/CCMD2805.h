#pragma once
// Challenges the lord of the current emblem tower floor.
#include "net/Socket/Message.h"

namespace Socket::hzcopyCmd {

class CCMD2805 : public Message {
public:
    VELMORA_REQUEST(2805)
    VELMORA_MESSAGE(CCMD2805)
};

}  // namespace Socket::hzcopyCmd
