#pragma once
// A world chat line typed by the player.
#include "net/Socket/Message.h"

namespace Socket::chatCmd {

class CCMD4402 : public Message {
public:
    VELMORA_REQUEST(4402)
    VELMORA_MESSAGE(CCMD4402,
        (Int8, a_type),
        (String, b_content))
};

}  // namespace Socket::chatCmd
