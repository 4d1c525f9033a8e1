#pragma once
// Items of a weekly trophy award.
#include "net/Socket/Message.h"

namespace Socket::pvpCmd {

class SCMD1906NodeGoods : public Message {
public:
    VELMORA_MESSAGE(SCMD1906NodeGoods,
        (int, a_goodsId),
        (Int16, b_num))
};

}  // namespace Socket::pvpCmd
