#pragma once
// Enters the hero hall at one difficulty.
#include "net/Socket/Message.h"

namespace Socket::ylhouse {

class CCMD4903 : public Message {
public:
    VELMORA_REQUEST(4903)
    VELMORA_MESSAGE(CCMD4903,
        (Int8, a_type))
};

}  // namespace Socket::ylhouse
