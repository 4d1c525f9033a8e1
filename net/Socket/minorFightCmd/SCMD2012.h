#pragma once
// The special dungeons, one per area.
#include "net/Socket/Message.h"
#include "net/Socket/minorFightCmd/SCMD2012YCInfo.h"

namespace Socket::minorFightCmd {

class SCMD2012 : public Message {
public:
    VELMORA_COMMAND(2012)
    VELMORA_MESSAGE(SCMD2012,
        (Array<SCMD2012YCInfo>, a_ysCopys, proto))
};

}  // namespace Socket::minorFightCmd
