#pragma once
// The hero hall's entries, cool-down and showcase level.
#include "net/Socket/Message.h"

namespace Socket::ylhouse {

class SCMD4900 : public Message {
public:
    VELMORA_COMMAND(4900)
    VELMORA_MESSAGE(SCMD4900,
        (Int8, a_leftTime),
        (Int32, b_cd),
        (Int8, c_zeroLevel))
};

}  // namespace Socket::ylhouse
