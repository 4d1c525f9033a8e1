#pragma once
// A dungeon with its completion rate.
#include "net/Socket/Message.h"

namespace Socket::copyCmd {

class SCMD201Copy : public Message {
public:
    VELMORA_MESSAGE(SCMD201Copy,
        (Int16, a_copyId),
        (Int8, b_finishRate))
};

}  // namespace Socket::copyCmd
