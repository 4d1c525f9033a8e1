#pragma once
// An area id.
#include "net/Socket/Message.h"

namespace Socket::copyCmd {

class SCMD200Area : public Message {
public:
    VELMORA_MESSAGE(SCMD200Area,
        (Int8, a_areaId))
};

}  // namespace Socket::copyCmd
