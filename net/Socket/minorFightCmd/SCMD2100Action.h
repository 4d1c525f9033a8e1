#pragma once
// A timed action of a unit with the units it hit and the buffs it left.
#include "net/Socket/Message.h"
#include "net/Socket/minorFightCmd/SCMD2100Buff.h"
#include "net/Socket/minorFightCmd/SCMD2100Hit.h"

namespace Socket::minorFightCmd {

class SCMD2100Action : public Message {
public:
    VELMORA_MESSAGE(SCMD2100Action,
        (Int16, a_timestamp),
        (int, b_battleId),
        (Int16, c_skillId),
        (int, d_damageHp),
        (Array<SCMD2100Hit>, e_hits, proto),
        (Array<SCMD2100Buff>, f_buffs, proto))
};

}  // namespace Socket::minorFightCmd
