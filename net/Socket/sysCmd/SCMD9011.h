#pragma once
// The enter-game notices as JSON text.
#include "net/Socket/Message.h"

namespace Socket::sysCmd {

class SCMD9011 : public Message {
public:
    VELMORA_COMMAND(9011)
    VELMORA_MESSAGE(SCMD9011,
        (String, a_noticeStr))
};

}  // namespace Socket::sysCmd
