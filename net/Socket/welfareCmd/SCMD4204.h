#pragma once
// The pay code for a recharge and its amount.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4204 : public Message {
public:
    VELMORA_COMMAND(4204)
    VELMORA_MESSAGE(SCMD4204,
        (String, a_payCode, ""),
        (int, b_money, 0))
};

}  // namespace Socket::welfareCmd
