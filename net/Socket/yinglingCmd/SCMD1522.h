#pragma once
// The player's combat power.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1522 : public Message {
public:
    VELMORA_COMMAND(1522)
    VELMORA_MESSAGE(SCMD1522,
        (int, point))
};

}  // namespace Socket::yinglingCmd
