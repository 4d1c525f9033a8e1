#pragma once
// A boss of the trial that has been opened; also an element of the trial's state.
#include "net/Socket/Message.h"

namespace Socket::bosstest {

class SCMD2006 : public Message {
public:
    VELMORA_COMMAND(2006)
    VELMORA_MESSAGE(SCMD2006,
        (Int16, a_bossId))
};

}  // namespace Socket::bosstest
