#pragma once
// A gem tower challenge may start: the battle scene.
#include "net/Socket/Message.h"

namespace Socket::gemcopyCmd {

class SCMD2301 : public Message {
public:
    VELMORA_COMMAND(2301)
    VELMORA_MESSAGE(SCMD2301,
        (int, a_mapId))
};

}  // namespace Socket::gemcopyCmd
