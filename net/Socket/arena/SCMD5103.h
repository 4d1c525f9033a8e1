#pragma once
// The arena's ranking of server groups.
#include "net/Socket/Message.h"
#include "net/Socket/arena/SCMD5103Node.h"

namespace Socket::arena {

class SCMD5103 : public Message {
public:
    VELMORA_COMMAND(5103)
    VELMORA_MESSAGE(SCMD5103,
        (Array<SCMD5103Node>, a_infoList, proto))
};

}  // namespace Socket::arena
