#pragma once
// Decomposes heroes (hero ids).
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1523 : public Message {
public:
    VELMORA_REQUEST(1523)
    VELMORA_MESSAGE(CCMD1523,
        (Array<int>, a_mercList))
};

}  // namespace Socket::yinglingCmd
