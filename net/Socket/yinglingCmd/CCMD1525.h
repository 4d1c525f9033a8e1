#pragma once
// Takes a gem out of a hero; not answered.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1525 : public Message {
public:
    VELMORA_REQUEST(1525)
    VELMORA_MESSAGE(CCMD1525,
        (int, a_id),
        (Int16, b_stone))
};

}  // namespace Socket::yinglingCmd
