#pragma once
// A friend's stamina gift was taken.
#include "net/Socket/Message.h"

namespace Socket::friendCmd {

class SCMD1808 : public Message {
public:
    VELMORA_COMMAND(1808)
    VELMORA_MESSAGE(SCMD1808,
        (Int32, a_friendId))
};

}  // namespace Socket::friendCmd
