#pragma once
// The awards of finished explorations, one entry per dungeon.
#include "net/Socket/Message.h"
#include "net/Socket/villageCmd/SCMD5006Info.h"

namespace Socket::villageCmd {

class SCMD5006 : public Message {
public:
    VELMORA_COMMAND(5006)
    VELMORA_MESSAGE(SCMD5006,
        (Array<SCMD5006Info>, a_list, proto))
};

}  // namespace Socket::villageCmd
