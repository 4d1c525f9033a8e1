#pragma once
// Where the fairy wheel stands.
#include "net/Socket/Message.h"

namespace Socket::fairyCmd {

class SCMD4500 : public Message {
public:
    VELMORA_COMMAND(4500)
    VELMORA_MESSAGE(SCMD4500,
        (Int8, a_pos))
};

}  // namespace Socket::fairyCmd
