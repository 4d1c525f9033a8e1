#pragma once
// Early dungeon areas (registered, not listened to).
#include "net/Socket/Message.h"
#include "net/Socket/copyCmd/SCMD200Area.h"

namespace Socket::copyCmd {

class SCMD200 : public Message {
public:
    VELMORA_COMMAND(200)
    VELMORA_MESSAGE(SCMD200,
        (Array<SCMD200Area>, a_areaList, proto))
};

}  // namespace Socket::copyCmd
