#pragma once
// Sweeps a dungeon several times without playing it.
#include "net/Socket/Message.h"

namespace Socket::bosstest {

class CCMD2009 : public Message {
public:
    VELMORA_REQUEST(2009)
    VELMORA_MESSAGE(CCMD2009,
        (Int16, a_sceneId),
        (Int8, b_groupId),
        (Int8, c_times))
};

}  // namespace Socket::bosstest
