#pragma once
// Story-line message (registered, not listened to).
#include "net/Socket/Message.h"

namespace Socket::storyCmd {

class SCMD3300 : public Message {
public:
    VELMORA_COMMAND(3300)
    VELMORA_MESSAGE(SCMD3300,
        (Int8, openResult))
};

}  // namespace Socket::storyCmd
