#pragma once
// A hidden dungeon with its state and discoverer.
#include "net/Socket/Message.h"

namespace Socket::minorFightCmd {

class SCMD2008Node : public Message {
public:
    VELMORA_MESSAGE(SCMD2008Node,
        (Int16, a_id),
        (Int8, b_state),
        (String, c_discover))
};

}  // namespace Socket::minorFightCmd
