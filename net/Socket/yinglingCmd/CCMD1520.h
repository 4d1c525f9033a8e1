#pragma once
// Composes a hero.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1520 : public Message {
public:
    VELMORA_REQUEST(1520)
    VELMORA_MESSAGE(CCMD1520,
        (int, id, 0))
};

}  // namespace Socket::yinglingCmd
