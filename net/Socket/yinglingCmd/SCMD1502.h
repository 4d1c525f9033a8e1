#pragma once
// Heroes the player no longer owns.
#include "net/Socket/Message.h"
#include "net/Socket/yinglingCmd/SCMD1502Merc.h"

namespace Socket::yinglingCmd {

class SCMD1502 : public Message {
public:
    VELMORA_COMMAND(1502)
    VELMORA_MESSAGE(SCMD1502,
        (Array<SCMD1502Merc>, a_mercList, proto))
};

}  // namespace Socket::yinglingCmd
