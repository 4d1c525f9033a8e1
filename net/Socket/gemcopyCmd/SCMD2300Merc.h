#pragma once
// One hero of the gem tower, excluded or chosen.
#include "net/Socket/Message.h"

namespace Socket::gemcopyCmd {

class SCMD2300Merc : public Message {
public:
    VELMORA_MESSAGE(SCMD2300Merc,
        (int, a_mercId))
};

}  // namespace Socket::gemcopyCmd
