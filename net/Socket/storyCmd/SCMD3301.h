#pragma once
// Story-line message (registered, not listened to).
#include "net/Socket/Message.h"

namespace Socket::storyCmd {

class SCMD3301 : public Message {
public:
    VELMORA_COMMAND(3301)
    VELMORA_MESSAGE(SCMD3301,
        (Int8, a_result),
        (int, b_battleId))
};

}  // namespace Socket::storyCmd
