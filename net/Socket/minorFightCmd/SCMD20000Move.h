#pragma once
// A move of the party to a tile.
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class SCMD20000Move : public Message {
public:
    VELMORA_MESSAGE(SCMD20000Move,
        (Int8, a_x),
        (Int8, b_y))
};

}  // namespace Socket::minorFightCmd
