#pragma once
// New reached count of achievements.
#include "net/Socket/Message.h"

namespace Socket::chengjiu {

class SCMD2903 : public Message {
public:
    VELMORA_COMMAND(2903)
    VELMORA_MESSAGE(SCMD2903,
        (Int16, a_currCount))
};

}  // namespace Socket::chengjiu
