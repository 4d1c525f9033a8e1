#pragma once
// Guild shop goods: shop (1 normal, 2 special), goods, bought so far, cool-down.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class SCMD1151Info : public Message {
public:
    VELMORA_MESSAGE(SCMD1151Info,
        (Int8, a_type),
        (Int32, b_goodsId),
        (Int32, c_hasBuyNum),
        (Int32, d_cd))
};

}  // namespace Socket::guildCmd
