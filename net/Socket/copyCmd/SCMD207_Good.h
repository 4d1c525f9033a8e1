#pragma once
// An item reward of an early run.
#include "net/Socket/Message.h"

namespace Socket::copyCmd {

class SCMD207_Good : public Message {
public:
    VELMORA_MESSAGE(SCMD207_Good,
        (Int16, a_GoodTypeId),
        (Int16, b_GoodNum))
};

}  // namespace Socket::copyCmd
