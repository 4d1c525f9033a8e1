#pragma once
// A tile of an early walk and its event.
#include "net/Socket/Message.h"

namespace Socket::copyCmd {

class SCMD203WalkNode : public Message {
public:
    VELMORA_MESSAGE(SCMD203WalkNode,
        (Int8, a_x),
        (Int8, b_y),
        (Int8, c_evnetId))
};

}  // namespace Socket::copyCmd
