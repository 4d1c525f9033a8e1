#pragma once
// The dungeons reached, with their exploration.
#include "net/Socket/Message.h"
#include "net/Socket/minorFightCmd/SCMD2001Copy.h"

namespace Socket::minorFightCmd {

class SCMD2001 : public Message {
public:
    VELMORA_COMMAND(2001)
    VELMORA_MESSAGE(SCMD2001,
        (Array<SCMD2001Copy>, a_copyList, proto))
};

}  // namespace Socket::minorFightCmd
