#pragma once
// Queries the trading house; there is no c_ field.
#include "net/Socket/Message.h"

namespace Socket::tradeCmd {

class CCMD2600 : public Message {
public:
    VELMORA_REQUEST(2600)
    VELMORA_MESSAGE(CCMD2600,
        (Int8, a_type_1),
        (Int8, b_type_2),
        (Int8, d_level),
        (Int8, e_quality),
        (Int8, f_account_id),
        (String, g_name, ""),
        (Int16, h_sort))
};

}  // namespace Socket::tradeCmd
