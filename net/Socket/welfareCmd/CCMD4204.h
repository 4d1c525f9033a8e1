#pragma once
// Asks for a pay code for a recharge of this amount.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class CCMD4204 : public Message {
public:
    VELMORA_REQUEST(4204)
    VELMORA_MESSAGE(CCMD4204,
        (int, a_money, 0))
};

}  // namespace Socket::welfareCmd
