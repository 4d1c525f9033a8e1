#pragma once
// The players the player may challenge in the arena.
#include "net/Socket/Message.h"
#include "net/Socket/arena/SCMD5101Node.h"

namespace Socket::arena {

class SCMD5101 : public Message {
public:
    VELMORA_COMMAND(5101)
    VELMORA_MESSAGE(SCMD5101,
        (Array<SCMD5101Node>, a_infoList, proto))
};

}  // namespace Socket::arena
