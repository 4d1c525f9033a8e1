#pragma once
// A monster's move to a tile.
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class SCMD20000MonMove : public Message {
public:
    VELMORA_MESSAGE(SCMD20000MonMove,
        (Int16, a_id),
        (Int8, b_x),
        (Int8, c_y))
};

}  // namespace Socket::minorFightCmd
