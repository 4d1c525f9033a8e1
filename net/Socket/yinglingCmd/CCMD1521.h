#pragma once
// Makes a hero the line-up's captain (1) or takes it out (0); not answered.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1521 : public Message {
public:
    VELMORA_REQUEST(1521)
    VELMORA_MESSAGE(CCMD1521,
        (uint, a_mercId),
        (Int8, b_state))
};

}  // namespace Socket::yinglingCmd
