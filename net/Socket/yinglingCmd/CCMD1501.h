#pragma once
// Asks for the full stats of some heroes (hero ids).
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1501 : public Message {
public:
    VELMORA_REQUEST(1501)
    VELMORA_MESSAGE(CCMD1501,
        (Array<int>, a_mercList))
};

}  // namespace Socket::yinglingCmd
