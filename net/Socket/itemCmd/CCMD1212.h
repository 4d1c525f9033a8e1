#pragma once
// Charge request of the item controller; nothing sends it.
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class CCMD1212 : public Message {
public:
    VELMORA_REQUEST(1212)
    VELMORA_MESSAGE(CCMD1212,
        (Int8, a_index))
};

}  // namespace Socket::itemCmd
