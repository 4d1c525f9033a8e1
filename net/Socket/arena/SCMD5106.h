#pragma once
// A cheer was counted: both players' counts and the items it gained.
#include "net/Socket/Message.h"
#include "net/Socket/arena/SCMD5106Node.h"

namespace Socket::arena {

class SCMD5106 : public Message {
public:
    VELMORA_COMMAND(5106)
    VELMORA_MESSAGE(SCMD5106,
        (Int32, a_playerID),
        (Int16, b_serverID),
        (Int32, c_been_support_nums),
        (Int16, d_has_support_nums),
        (Array<SCMD5106Node>, e_infoList, proto))
};

}  // namespace Socket::arena
