#pragma once
// A friend was deleted.
#include "net/Socket/Message.h"

namespace Socket::friendCmd {

class SCMD1803 : public Message {
public:
    VELMORA_COMMAND(1803)
    VELMORA_MESSAGE(SCMD1803,
        (Int32, a_roleId))
};

}  // namespace Socket::friendCmd
