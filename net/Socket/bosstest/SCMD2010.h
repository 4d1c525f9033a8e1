#pragma once
// Answer to the question whether a new boss trial is open.
#include "net/Socket/Message.h"

namespace Socket::bosstest {

class SCMD2010 : public Message {
public:
    VELMORA_COMMAND(2010)
    VELMORA_MESSAGE(SCMD2010,
        (Int8, a_flag))
};

}  // namespace Socket::bosstest
