#pragma once
// Uses a wood tool.
#include "net/Socket/Message.h"

namespace Socket::villageCmd {

class CCMD5031 : public Message {
public:
    VELMORA_REQUEST(5031)
    VELMORA_MESSAGE(CCMD5031,
        (int, a_id),
        (Int8, b_auto))
};

}  // namespace Socket::villageCmd
