#pragma once
// Stamina was given to a friend.
#include "net/Socket/Message.h"

namespace Socket::friendCmd {

class SCMD1807 : public Message {
public:
    VELMORA_COMMAND(1807)
    VELMORA_MESSAGE(SCMD1807,
        (Int32, a_friendId))
};

}  // namespace Socket::friendCmd
