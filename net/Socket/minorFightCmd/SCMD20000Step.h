#pragma once
// One step of a walk: the moves of the monsters and of the party.
#include "net/Socket/Message.h"
#include "net/Socket/minorFightCmd/SCMD20000MonMove.h"
#include "net/Socket/minorFightCmd/SCMD20000Move.h"

namespace Socket::minorFightCmd {

class SCMD20000Step : public Message {
public:
    VELMORA_MESSAGE(SCMD20000Step,
        (Int16, a_stepNum),
        (Array<SCMD20000MonMove>, b_monMove, proto),
        (Array<SCMD20000Move>, c_playerMove, proto),
        (Int8, d_explor))
};

}  // namespace Socket::minorFightCmd
