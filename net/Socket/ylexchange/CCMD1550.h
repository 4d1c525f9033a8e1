#pragma once
// Exchanges heroes (hero ids) for the offered one.
#include "net/Socket/Message.h"

namespace Socket::ylexchange {

class CCMD1550 : public Message {
public:
    VELMORA_REQUEST(1550)
    VELMORA_MESSAGE(CCMD1550,
        (Int32, a_merCfgId),
        (Array<int>, b_merIds))
};

}  // namespace Socket::ylexchange
