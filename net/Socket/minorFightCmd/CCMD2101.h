#pragma once
// The skills chosen for the next turn of a turn-based fight.
#include "net/Socket/Message.h"
#include "net/Socket/minorFightCmd/CCMD2101Info.h"

namespace Socket::minorFightCmd {

class CCMD2101 : public Message {
public:
    VELMORA_REQUEST(2101)
    VELMORA_MESSAGE(CCMD2101,
        (int, a_fight_id),
        (Array<CCMD2101Info>, b_list, proto))
};

}  // namespace Socket::minorFightCmd
