#pragma once
// All current world chat lines.
#include "net/Socket/Message.h"
#include "net/Socket/chatCmd/SCMD4401.h"

namespace Socket::chatCmd {

class SCMD4400 : public Message {
public:
    VELMORA_COMMAND(4400)
    VELMORA_MESSAGE(SCMD4400,
        (Array<SCMD4401>, a_list, proto))
};

}  // namespace Socket::chatCmd
