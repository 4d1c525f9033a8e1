#pragma once
// An item gained in an early run.
#include "net/Socket/Message.h"

namespace Socket::copyCmd {

class SCMD203GainGoods : public Message {
public:
    VELMORA_MESSAGE(SCMD203GainGoods,
        (Int16, a_goodsId),
        (Int16, b_goodsNum))
};

}  // namespace Socket::copyCmd
