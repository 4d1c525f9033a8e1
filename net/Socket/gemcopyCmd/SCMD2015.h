#pragma once
// The gem tower's automatic battle, one entry per floor it clears.
#include "net/Socket/Message.h"
#include "net/Socket/gemcopyCmd/SCMD2015Info.h"

namespace Socket::gemcopyCmd {

class SCMD2015 : public Message {
public:
    VELMORA_COMMAND(2015)
    VELMORA_MESSAGE(SCMD2015,
        (Array<SCMD2015Info>, a_list, proto))
};

}  // namespace Socket::gemcopyCmd
