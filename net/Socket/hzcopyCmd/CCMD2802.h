#pragma once
// Exchanges emblem tower points for goods.
#include "net/Socket/Message.h"

namespace Socket::hzcopyCmd {

class CCMD2802 : public Message {
public:
    VELMORA_REQUEST(2802)
    VELMORA_MESSAGE(CCMD2802,
        (Int16, a_exchangeId),
        (Int16, b_exchangeNum))
};

}  // namespace Socket::hzcopyCmd
