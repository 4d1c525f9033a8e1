#pragma once
// A timed, periodic buff effect on a unit.
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class SCMD2100BuffDamage : public Message {
public:
    VELMORA_MESSAGE(SCMD2100BuffDamage,
        (Int16, a_timestamp),
        (int, b_battleId),
        (Int16, c_buffId),
        (int, d_damageHp),
        (int, e_maxHpChange))
};

}  // namespace Socket::minorFightCmd
