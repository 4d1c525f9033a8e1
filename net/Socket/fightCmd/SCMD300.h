#pragma once
// Early scene list (registered, not listened to). a_SceneList reads eight bytes per
// element (size, then value) and writes two.
#include "net/Socket/Message.h"

namespace Socket::fightCmd {

class SCMD300 : public Message {
public:
    VELMORA_COMMAND(300)
    VELMORA_MESSAGE(SCMD300,
        (Array<Int16>, a_SceneList, proto))
};

}  // namespace Socket::fightCmd
