#pragma once
// A move of an early fight.
#include "net/Socket/Message.h"

namespace Socket::fightCmd::Vo {

class SCMD301_MoveRecord : public Message {
public:
    VELMORA_MESSAGE(SCMD301_MoveRecord,
        (Int16, a_TimeStamp),
        (Int32, b_MerceId),
        (Int16, c_TargetX),
        (Int16, d_TargetY))
};

}  // namespace Socket::fightCmd::Vo
