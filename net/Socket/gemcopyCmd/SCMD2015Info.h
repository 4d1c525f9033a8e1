#pragma once
// One floor of the gem tower's automatic battle.
#include "net/Socket/Message.h"

namespace Socket::gemcopyCmd {

class SCMD2015Info : public Message {
public:
    VELMORA_MESSAGE(SCMD2015Info,
        (Int16, a_floor),
        (int, b_point),
        (int, c_gold),
        (uint, d_end_time))
};

}  // namespace Socket::gemcopyCmd
