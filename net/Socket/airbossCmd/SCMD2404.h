#pragma once
// The player's world-boss merit, place and awards.
#include "net/Socket/Message.h"
#include "net/Socket/airbossCmd/SCMD2404Get.h"

namespace Socket::airbossCmd {

class SCMD2404 : public Message {
public:
    VELMORA_COMMAND(2404)
    VELMORA_MESSAGE(SCMD2404,
        (int, a_gongxun),
        (int, b_rank),
        (Array<SCMD2404Get>, c_rankGets, proto),
        (Array<SCMD2404Get>, d_killGets, proto))
};

}  // namespace Socket::airbossCmd
