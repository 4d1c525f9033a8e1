#pragma once
// The new enemies of one hero hall difficulty.
#include "net/Socket/Message.h"
#include "net/Socket/ylhouse/SCMD4901MonsterInfo.h"

namespace Socket::ylhouse {

class SCMD4902 : public Message {
public:
    VELMORA_COMMAND(4902)
    VELMORA_MESSAGE(SCMD4902,
        (Int8, a_type),
        (Int8, b_monsterTypeId),
        (Array<SCMD4901MonsterInfo>, c_monsterArr, proto))
};

}  // namespace Socket::ylhouse
