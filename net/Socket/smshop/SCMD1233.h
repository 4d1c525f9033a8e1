#pragma once
// Mystery-shop goods offered after a dungeon.
#include "net/Socket/Message.h"
#include "net/Socket/smshop/SCMD1233Info.h"

namespace Socket::smshop {

class SCMD1233 : public Message {
public:
    VELMORA_COMMAND(1233)
    VELMORA_MESSAGE(SCMD1233,
        (Array<SCMD1233Info>, a_smGoods, proto))
};

}  // namespace Socket::smshop
