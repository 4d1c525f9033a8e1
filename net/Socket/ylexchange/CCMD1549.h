#pragma once
// Asks for the hero exchange offer (1) or refreshes it (2).
#include "net/Socket/Message.h"

namespace Socket::ylexchange {

class CCMD1549 : public Message {
public:
    VELMORA_REQUEST(1549)
    VELMORA_MESSAGE(CCMD1549,
        (Int8, a_type))
};

}  // namespace Socket::ylexchange
