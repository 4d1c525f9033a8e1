#pragma once
// The player's arena state: places, award time, cool-down, cheers and the servers of the group.
#include "net/Socket/Message.h"
#include "net/Socket/arena/SCMD5103NodeServerItem.h"

namespace Socket::arena {

class SCMD5100 : public Message {
public:
    VELMORA_COMMAND(5100)
    VELMORA_MESSAGE(SCMD5100,
        (Int32, a_rank),
        (Int16, b_rankServer),
        (Int32, c_rewardTime),
        (Int32, d_cd),
        (Int16, e_has_support_nums),
        (Int32, f_been_supported_nums),
        (Int32, g_start_time),
        (Array<SCMD5103NodeServerItem>, h_serverList, proto))
};

}  // namespace Socket::arena
