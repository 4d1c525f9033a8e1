#pragma once
// Asks for the result of the dungeon run whose walk ended.
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class CCMD2003 : public Message {
public:
    VELMORA_REQUEST(2003)
    VELMORA_MESSAGE(CCMD2003,
        (Int16, a_copyId))
};

}  // namespace Socket::minorFightCmd
