#pragma once
// Takes the ranking reward of a type.
#include "net/Socket/Message.h"

namespace Socket::rankCmd {

class CCMD1310 : public Message {
public:
    VELMORA_REQUEST(1310)
    VELMORA_MESSAGE(CCMD1310,
        (Int16, a_rankType))
};

}  // namespace Socket::rankCmd
