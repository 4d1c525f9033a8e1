#pragma once
// One removed village building.
#include "net/Socket/Message.h"

namespace Socket::villageCmd {

class SCMD5021Info : public Message {
public:
    VELMORA_MESSAGE(SCMD5021Info,
        (int, a_id))
};

}  // namespace Socket::villageCmd
