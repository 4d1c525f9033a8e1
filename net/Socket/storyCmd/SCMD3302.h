#pragma once
// Story-line message (registered, not listened to).
#include "net/Socket/Message.h"

namespace Socket::storyCmd {

class SCMD3302 : public Message {
public:
    VELMORA_COMMAND(3302)
    VELMORA_MESSAGE(SCMD3302,
        (Int16, a_lastStoryId),
        (Int8, b_canStart))
};

}  // namespace Socket::storyCmd
