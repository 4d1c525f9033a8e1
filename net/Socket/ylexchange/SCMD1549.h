#pragma once
// The hero exchange offer and the free refreshes left.
#include "net/Socket/Message.h"

namespace Socket::ylexchange {

class SCMD1549 : public Message {
public:
    VELMORA_COMMAND(1549)
    VELMORA_MESSAGE(SCMD1549,
        (Int8, a_type),
        (Int32, b_merId),
        (Int8, c_freeTime))
};

}  // namespace Socket::ylexchange
