#pragma once
// The dungeon level limit.
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class SCMD2011 : public Message {
public:
    VELMORA_COMMAND(2011)
    VELMORA_MESSAGE(SCMD2011,
        (int, a_limitCopyId),
        (Int16, b_limitLev))
};

}  // namespace Socket::minorFightCmd
