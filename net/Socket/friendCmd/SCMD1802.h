#pragma once
// A player was moved to the blacklist.
#include "net/Socket/Message.h"

namespace Socket::friendCmd {

class SCMD1802 : public Message {
public:
    VELMORA_COMMAND(1802)
    VELMORA_MESSAGE(SCMD1802,
        (Int32, a_roleId))
};

}  // namespace Socket::friendCmd
