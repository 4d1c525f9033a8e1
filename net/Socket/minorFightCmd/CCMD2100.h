#pragma once
// Asks for a battle record: a battle of a walk or dungeon (1) or a turn-based fight (2).
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class CCMD2100 : public Message {
public:
    VELMORA_REQUEST(2100)
    VELMORA_MESSAGE(CCMD2100,
        (Int8, a_type),
        (int, b_id),
        (Int16, c_turn))
};

}  // namespace Socket::minorFightCmd
