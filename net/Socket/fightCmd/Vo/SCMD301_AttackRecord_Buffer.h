#pragma once
// A buff set by an early attack.
#include "net/Socket/Message.h"

namespace Socket::fightCmd::Vo {

class SCMD301_AttackRecord_Buffer : public Message {
public:
    VELMORA_MESSAGE(SCMD301_AttackRecord_Buffer,
        (Array<int>, a_TargetList, proto),
        (Int16, b_AssetsId),
        (Int16, c_Duration))
};

}  // namespace Socket::fightCmd::Vo
