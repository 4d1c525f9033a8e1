#pragma once
// The hero hall's enemies and awards, one entry per difficulty.
#include "net/Socket/Message.h"
#include "net/Socket/ylhouse/SCMD4901Info.h"

namespace Socket::ylhouse {

class SCMD4901 : public Message {
public:
    VELMORA_COMMAND(4901)
    VELMORA_MESSAGE(SCMD4901,
        (Array<SCMD4901Info>, a_yingLingDianInfo, proto))
};

}  // namespace Socket::ylhouse
