#pragma once
// Asks what a reward bag holds.
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class CCMD1298 : public Message {
public:
    VELMORA_REQUEST(1298)
    VELMORA_MESSAGE(CCMD1298,
        (Int16, a_id),
        (Int8, b_type))
};

}  // namespace Socket::itemCmd
