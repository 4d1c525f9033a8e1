#pragma once
// Places a new village building.
#include "net/Socket/Message.h"

namespace Socket::villageCmd {

class CCMD5022 : public Message {
public:
    VELMORA_REQUEST(5022)
    VELMORA_MESSAGE(CCMD5022,
        (Int8, a_pos),
        (Int16, b_id))
};

}  // namespace Socket::villageCmd
