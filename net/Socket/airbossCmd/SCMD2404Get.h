#pragma once
// One award item of the world boss.
#include "net/Socket/Message.h"

namespace Socket::airbossCmd {

class SCMD2404Get : public Message {
public:
    VELMORA_MESSAGE(SCMD2404Get,
        (int, a_id),
        (int, b_num))
};

}  // namespace Socket::airbossCmd
