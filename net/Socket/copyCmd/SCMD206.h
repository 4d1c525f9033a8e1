#pragma once
// Early dungeon id (registered, not listened to).
#include "net/Socket/Message.h"

namespace Socket::copyCmd {

class SCMD206 : public Message {
public:
    VELMORA_COMMAND(206)
    VELMORA_MESSAGE(SCMD206,
        (Int16, a_CopyId))
};

}  // namespace Socket::copyCmd
