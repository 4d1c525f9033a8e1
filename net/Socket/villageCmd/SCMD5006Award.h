#pragma once
// One award of a village dungeon.
#include "net/Socket/Message.h"

namespace Socket::villageCmd {

class SCMD5006Award : public Message {
public:
    VELMORA_MESSAGE(SCMD5006Award,
        (Int8, a_type),
        (Int16, b_cfg),
        (int, c_num))
};

}  // namespace Socket::villageCmd
