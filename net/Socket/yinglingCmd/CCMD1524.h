#pragma once
// Inlays a gem in a hero; not answered.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1524 : public Message {
public:
    VELMORA_REQUEST(1524)
    VELMORA_MESSAGE(CCMD1524,
        (int, a_id),
        (Int16, b_stone))
};

}  // namespace Socket::yinglingCmd
