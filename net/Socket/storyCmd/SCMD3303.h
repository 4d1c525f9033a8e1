#pragma once
// Story-line message (registered, not listened to).
#include "net/Socket/Message.h"

namespace Socket::storyCmd {

class SCMD3303 : public Message {
public:
    VELMORA_COMMAND(3303)
    VELMORA_MESSAGE(SCMD3303,
        (Int16, a_copyId))
};

}  // namespace Socket::storyCmd
