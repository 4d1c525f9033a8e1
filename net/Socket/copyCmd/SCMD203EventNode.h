#pragma once
// An event of an early walk.
#include "net/Socket/Message.h"

namespace Socket::copyCmd {

class SCMD203EventNode : public Message {
public:
    VELMORA_MESSAGE(SCMD203EventNode,
        (Int8, a_eventId),
        (Int8, b_eventType),
        (String, c_evnetData))
};

}  // namespace Socket::copyCmd
