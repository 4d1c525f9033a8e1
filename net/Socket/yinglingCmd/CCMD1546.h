#pragma once
// Tells that a hero's training time has passed.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1546 : public Message {
public:
    VELMORA_REQUEST(1546)
    VELMORA_MESSAGE(CCMD1546,
        (Int32, a_merId))
};

}  // namespace Socket::yinglingCmd
