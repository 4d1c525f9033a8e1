#pragma once
// A hero's hit points at the start of an early run.
#include "net/Socket/Message.h"

namespace Socket::copyCmd {

class SCMD203PlayMerc : public Message {
public:
    VELMORA_MESSAGE(SCMD203PlayMerc,
        (int, a_mercId),
        (int, b_hp))
};

}  // namespace Socket::copyCmd
