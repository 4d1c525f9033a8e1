#pragma once
// Asks for all tasks.
#include "net/Socket/Message.h"

namespace Socket::taskCmd {

class CCMD1703 : public Message {
public:
    VELMORA_REQUEST(1703)
    VELMORA_MESSAGE(CCMD1703,
        (Int8, a_state))
};

}  // namespace Socket::taskCmd
