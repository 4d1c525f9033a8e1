#pragma once
// An early hidden dungeon with its state and discoverer.
#include "net/Socket/Message.h"

namespace Socket::copyCmd {

class SCMD204Hide : public Message {
public:
    VELMORA_MESSAGE(SCMD204Hide,
        (Int16, a_id),
        (Int8, b_state),
        (String, c_discover))
};

}  // namespace Socket::copyCmd
