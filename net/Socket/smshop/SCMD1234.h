#pragma once
// New goods in place of a mystery-shop slot.
#include "net/Socket/Message.h"

namespace Socket::smshop {

class SCMD1234 : public Message {
public:
    VELMORA_COMMAND(1234)
    VELMORA_MESSAGE(SCMD1234,
        (Int32, a_oldsid),
        (Int32, b_newsid),
        (Int16, c_goodsId),
        (Int16, d_itemId),
        (Int16, e_num),
        (String, f_itemName),
        (String, g_itemDesc),
        (Int16, h_newPrice),
        (Int16, i_oldPrice),
        (Int32, j_lastTimes))
};

}  // namespace Socket::smshop
