#pragma once
// Sells items, by world id.
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class CCMD1204 : public Message {
public:
    VELMORA_REQUEST(1204)
    VELMORA_MESSAGE(CCMD1204,
        (Array<int>, arr))
};

}  // namespace Socket::itemCmd
