#pragma once
// The fairies drawn, one entry per draw.
#include "net/Socket/Message.h"
#include "net/Socket/fairyCmd/SCMD4501Info.h"

namespace Socket::fairyCmd {

class SCMD4501 : public Message {
public:
    VELMORA_COMMAND(4501)
    VELMORA_MESSAGE(SCMD4501,
        (Array<SCMD4501Info>, a_list, proto))
};

}  // namespace Socket::fairyCmd
