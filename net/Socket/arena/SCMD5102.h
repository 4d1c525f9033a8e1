#pragma once
// The arena's personal ranking.
#include "net/Socket/Message.h"
#include "net/Socket/arena/SCMD5102Node.h"

namespace Socket::arena {

class SCMD5102 : public Message {
public:
    VELMORA_COMMAND(5102)
    VELMORA_MESSAGE(SCMD5102,
        (Array<SCMD5102Node>, a_infoList, proto))
};

}  // namespace Socket::arena
