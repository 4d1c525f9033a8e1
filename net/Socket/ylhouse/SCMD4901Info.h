#pragma once
// One difficulty of the hero hall: awards, enemy type and enemies.
#include "net/Socket/Message.h"
#include "net/Socket/ylhouse/SCMD4901GoodsInfo.h"
#include "net/Socket/ylhouse/SCMD4901MonsterInfo.h"

namespace Socket::ylhouse {

class SCMD4901Info : public Message {
public:
    VELMORA_MESSAGE(SCMD4901Info,
        (Int8, a_type),
        (Array<SCMD4901GoodsInfo>, b_goodsArr, proto),
        (Int8, c_monsterTypeId),
        (Array<SCMD4901MonsterInfo>, d_monsterArr, proto))
};

}  // namespace Socket::ylhouse
