#pragma once
// Moves a village building.
#include "net/Socket/Message.h"

namespace Socket::villageCmd {

class CCMD5026 : public Message {
public:
    VELMORA_REQUEST(5026)
    VELMORA_MESSAGE(CCMD5026,
        (int, a_id),
        (Int8, b_pos))
};

}  // namespace Socket::villageCmd
