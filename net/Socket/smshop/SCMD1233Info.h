#pragma once
// Goods offered after a dungeon (the fields of SCMD1231GoodsInfo).
#include "net/Socket/Message.h"

namespace Socket::smshop {

class SCMD1233Info : public Message {
public:
    VELMORA_MESSAGE(SCMD1233Info,
        (Int32, a_sid),
        (Int16, b_goodsId),
        (Int16, c_itemId),
        (Int16, d_num),
        (String, e_itemName),
        (String, f_itemDesc),
        (Int16, g_newPrice),
        (Int16, h_oldPrice),
        (Int32, i_lastTimes))
};

}  // namespace Socket::smshop
