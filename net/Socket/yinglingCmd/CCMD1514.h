#pragma once
// Summons once with one summon kind.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1514 : public Message {
public:
    VELMORA_REQUEST(1514)
    VELMORA_MESSAGE(CCMD1514,
        (Int8, a_type))
};

}  // namespace Socket::yinglingCmd
