#pragma once
// One award item of a hero hall difficulty.
#include "net/Socket/Message.h"

namespace Socket::ylhouse {

class SCMD4901GoodsInfo : public Message {
public:
    VELMORA_MESSAGE(SCMD4901GoodsInfo,
        (Int32, a_goodsId),
        (Int32, b_goodsNum))
};

}  // namespace Socket::ylhouse
