#pragma once
// Opens the chest that needs these points.
#include "net/Socket/Message.h"

namespace Socket::activeReward {

class CCMD603 : public Message {
public:
    VELMORA_REQUEST(603)
    VELMORA_MESSAGE(CCMD603,
        (Int8, a_needPoints))
};

}  // namespace Socket::activeReward
