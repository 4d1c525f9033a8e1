#pragma once
// Trading-house listings: a_type 1 the market, otherwise the own listings.
#include "net/Socket/Message.h"
#include "net/Socket/tradeCmd/SCMD2600Info.h"

namespace Socket::tradeCmd {

class SCMD2600 : public Message {
public:
    VELMORA_COMMAND(2600)
    VELMORA_MESSAGE(SCMD2600,
        (Int8, a_type),
        (Array<SCMD2600Info>, trade_list, proto))
};

}  // namespace Socket::tradeCmd
