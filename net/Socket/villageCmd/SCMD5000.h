#pragma once
// Village dungeons with their explorations.
#include "net/Socket/Message.h"
#include "net/Socket/villageCmd/SCMD5000Info.h"

namespace Socket::villageCmd {

class SCMD5000 : public Message {
public:
    VELMORA_COMMAND(5000)
    VELMORA_MESSAGE(SCMD5000,
        (Array<SCMD5000Info>, a_dun_list, proto))
};

}  // namespace Socket::villageCmd
