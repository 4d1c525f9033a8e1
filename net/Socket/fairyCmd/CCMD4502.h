#pragma once
// Levels a fairy by feeding it other fairies.
#include "net/Socket/Message.h"

namespace Socket::fairyCmd {

class CCMD4502 : public Message {
public:
    VELMORA_REQUEST(4502)
    VELMORA_MESSAGE(CCMD4502,
        (int, a_id),
        (Array<int>, b_list))
};

}  // namespace Socket::fairyCmd
