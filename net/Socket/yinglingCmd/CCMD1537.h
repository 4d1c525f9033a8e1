#pragma once
// Resets a hero's talents.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1537 : public Message {
public:
    VELMORA_REQUEST(1537)
    VELMORA_MESSAGE(CCMD1537,
        (Int32, a_mercId))
};

}  // namespace Socket::yinglingCmd
