#pragma once
// All floor lords of the emblem tower.
#include "net/Socket/Message.h"
#include "net/Socket/hzcopyCmd/SCMD2804.h"

namespace Socket::hzcopyCmd {

class SCMD2806 : public Message {
public:
    VELMORA_COMMAND(2806)
    VELMORA_MESSAGE(SCMD2806,
        (Array<SCMD2804>, a_leiZhuArr, proto))
};

}  // namespace Socket::hzcopyCmd
