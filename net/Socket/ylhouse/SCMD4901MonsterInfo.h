#pragma once
// One enemy of a hero hall difficulty.
#include "net/Socket/Message.h"

namespace Socket::ylhouse {

class SCMD4901MonsterInfo : public Message {
public:
    VELMORA_MESSAGE(SCMD4901MonsterInfo,
        (Int32, a_monsterId))
};

}  // namespace Socket::ylhouse
