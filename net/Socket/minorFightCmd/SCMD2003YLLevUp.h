#pragma once
// A hero that gained levels in a run.
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class SCMD2003YLLevUp : public Message {
public:
    VELMORA_MESSAGE(SCMD2003YLLevUp,
        (Int16, a_mercCfgId),
        (Int16, b_levPre),
        (Int16, c_levNext))
};

}  // namespace Socket::minorFightCmd
