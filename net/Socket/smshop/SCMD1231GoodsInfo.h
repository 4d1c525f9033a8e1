/*
 * SCMD1233Info repeats these nine fields in the same order and types, and SCMD1234 carries the
 * last eight after its two sids.
 */
#pragma once
// Goods in a mystery-shop slot.
#include "net/Socket/Message.h"

namespace Socket::smshop {

class SCMD1231GoodsInfo : public Message {
public:
    VELMORA_MESSAGE(SCMD1231GoodsInfo,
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
