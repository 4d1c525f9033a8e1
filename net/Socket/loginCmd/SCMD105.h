#pragma once
// Server time in seconds.
#include "net/Socket/Message.h"

namespace Socket::loginCmd {

class SCMD105 : public Message {
public:
    VELMORA_COMMAND(105)
    VELMORA_MESSAGE(SCMD105,
        (uint, a_time))
};

}  // namespace Socket::loginCmd
