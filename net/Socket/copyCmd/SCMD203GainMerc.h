#pragma once
// A hero gained in an early run.
#include "net/Socket/Message.h"

namespace Socket::copyCmd {

class SCMD203GainMerc : public Message {
public:
    VELMORA_MESSAGE(SCMD203GainMerc,
        (Int16, a_mercId))
};

}  // namespace Socket::copyCmd
