#pragma once
// Points exchange of the fairy exchange screen.
#include "net/Socket/Message.h"

namespace Socket::itemCmd {

class CCMD1230 : public Message {
public:
    VELMORA_REQUEST(1230)
    VELMORA_MESSAGE(CCMD1230,
        (Int8, a_type),
        (Int16, b_id),
        (Int8, c_num))
};

}  // namespace Socket::itemCmd
