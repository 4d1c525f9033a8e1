#pragma once
// One village dungeon: the running exploration, its heroes and the awards waiting.
#include "net/Socket/Message.h"
#include "net/Socket/villageCmd/SCMD5000Role.h"

namespace Socket::villageCmd {

class SCMD5000Info : public Message {
public:
    VELMORA_MESSAGE(SCMD5000Info,
        (Int16, a_id),
        (int, b_start_time),
        (int, c_end_time),
        (int, d_process),
        (Array<SCMD5000Role>, e_roles, proto),
        (int, f_award_num))
};

}  // namespace Socket::villageCmd
