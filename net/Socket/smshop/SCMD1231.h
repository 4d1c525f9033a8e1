#pragma once
// The mystery shop's goods.
#include "net/Socket/Message.h"
#include "net/Socket/smshop/SCMD1231GoodsInfo.h"

namespace Socket::smshop {

class SCMD1231 : public Message {
public:
    VELMORA_COMMAND(1231)
    VELMORA_MESSAGE(SCMD1231,
        (Array<SCMD1231GoodsInfo>, goods, proto))
};

}  // namespace Socket::smshop
