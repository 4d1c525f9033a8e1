/*
 * Array element of SCMD2600 without a command number; a_trade_id identifies the listing,
 * separately from the seller's account and the item's c_world_id.
 */
#pragma once
// A trading-house listing.
#include "net/Socket/Message.h"

namespace Socket::tradeCmd {

class SCMD2600Info : public Message {
public:
    VELMORA_MESSAGE(SCMD2600Info,
        (uint, a_trade_id),
        (uint, b_account_id),
        (uint, c_world_id),
        (Int16, d_cfg_id),
        (Int16, e_num),
        (uint, f_price),
        (uint, g_end_time))
};

}  // namespace Socket::tradeCmd
