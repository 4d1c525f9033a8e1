#pragma once
// The player has looked at the listed new buildings.
#include "net/Socket/Message.h"
#include "net/Socket/villageCmd/CCMD5029Info.h"

namespace Socket::villageCmd {

class CCMD5029 : public Message {
public:
    VELMORA_REQUEST(5029)
    VELMORA_MESSAGE(CCMD5029,
        (Array<CCMD5029Info>, a_list, proto))
};

}  // namespace Socket::villageCmd
