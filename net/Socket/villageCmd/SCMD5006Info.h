#pragma once
// The awards of one village dungeon.
#include "net/Socket/Message.h"
#include "net/Socket/villageCmd/SCMD5006Award.h"

namespace Socket::villageCmd {

class SCMD5006Info : public Message {
public:
    VELMORA_MESSAGE(SCMD5006Info,
        (Int16, a_id),
        (Int16, b_turns),
        (Array<SCMD5006Award>, c_awards, proto))
};

}  // namespace Socket::villageCmd
