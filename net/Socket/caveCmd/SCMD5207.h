#pragma once
// The price of a heart.
#include "net/Socket/Message.h"

namespace Socket::caveCmd {

class SCMD5207 : public Message {
public:
    VELMORA_COMMAND(5207)
    VELMORA_MESSAGE(SCMD5207,
        (Int16, a_cost))
};

}  // namespace Socket::caveCmd
