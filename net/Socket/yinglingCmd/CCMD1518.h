#pragma once
// Asks how many newly obtained heroes are unseen.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1518 : public Message {
public:
    VELMORA_REQUEST(1518)
    VELMORA_MESSAGE(CCMD1518,
        (int, a, 0))
};

}  // namespace Socket::yinglingCmd
