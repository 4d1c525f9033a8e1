#pragma once
// Tells that the new heroes have been seen.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1519 : public Message {
public:
    VELMORA_REQUEST(1519)
    VELMORA_MESSAGE(CCMD1519,
        (int, a, 0))
};

}  // namespace Socket::yinglingCmd
