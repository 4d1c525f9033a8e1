#pragma once
// One village building looked at.
#include "net/Socket/Message.h"

namespace Socket::villageCmd {

class CCMD5029Info : public Message {
public:
    VELMORA_MESSAGE(CCMD5029Info,
        (int, a_id))
};

}  // namespace Socket::villageCmd
