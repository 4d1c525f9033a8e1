#pragma once
// A mail was deleted.
#include "net/Socket/Message.h"

namespace Socket::mailCmd {

class SCMD1402 : public Message {
public:
    VELMORA_COMMAND(1402)
    VELMORA_MESSAGE(SCMD1402,
        (int, a_deleteId))
};

}  // namespace Socket::mailCmd
