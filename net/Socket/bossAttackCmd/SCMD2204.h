#pragma once
// A boss fight may start: the battle scene.
#include "net/Socket/Message.h"

namespace Socket::bossAttackCmd {

class SCMD2204 : public Message {
public:
    VELMORA_COMMAND(2204)
    VELMORA_MESSAGE(SCMD2204,
        (Int16, a_sceneId))
};

}  // namespace Socket::bossAttackCmd
