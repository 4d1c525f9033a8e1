#pragma once
// An arena challenge may start: the battle scene.
#include "net/Socket/Message.h"

namespace Socket::arena {

class SCMD5105 : public Message {
public:
    VELMORA_COMMAND(5105)
    VELMORA_MESSAGE(SCMD5105,
        (Int16, a_sceneId))
};

}  // namespace Socket::arena
