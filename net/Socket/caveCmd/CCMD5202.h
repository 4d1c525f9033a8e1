#pragma once
// Acts on a cave block: opens it or uses the event on it.
#include "net/Socket/Message.h"

namespace Socket::caveCmd {

class CCMD5202 : public Message {
public:
    VELMORA_REQUEST(5202)
    VELMORA_MESSAGE(CCMD5202,
        (Int16, a_id),
        (Int16, b_lv))
};

}  // namespace Socket::caveCmd
