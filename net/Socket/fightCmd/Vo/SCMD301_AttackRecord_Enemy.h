#pragma once
// A unit hit by an early attack.
#include "net/Socket/Message.h"

namespace Socket::fightCmd::Vo {

class SCMD301_AttackRecord_Enemy : public Message {
public:
    VELMORA_MESSAGE(SCMD301_AttackRecord_Enemy,
        (Int32, a_UnitId),
        (Int32, b_HPChg),
        (Int16, c_MPChg))
};

}  // namespace Socket::fightCmd::Vo
