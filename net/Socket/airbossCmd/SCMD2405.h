#pragma once
// The world-boss ranking, best first.
#include "net/Socket/Message.h"
#include "net/Socket/airbossCmd/SCMD2405Rank.h"

namespace Socket::airbossCmd {

class SCMD2405 : public Message {
public:
    VELMORA_COMMAND(2405)
    VELMORA_MESSAGE(SCMD2405,
        (Array<SCMD2405Rank>, a_ranks, proto))
};

}  // namespace Socket::airbossCmd
