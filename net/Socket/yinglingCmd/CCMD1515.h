#pragma once
// Puts a hero into a line-up (1), the small mates (2) or out (0); not answered.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1515 : public Message {
public:
    VELMORA_REQUEST(1515)
    VELMORA_MESSAGE(CCMD1515,
        (uint, a_mercId),
        (Int8, b_state))
};

}  // namespace Socket::yinglingCmd
