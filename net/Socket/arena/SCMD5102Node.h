#pragma once
// One player of the arena's personal ranking.
#include "net/Socket/Message.h"

namespace Socket::arena {

class SCMD5102Node : public Message {
public:
    VELMORA_MESSAGE(SCMD5102Node,
        (Int32, a_rank),
        (Int32, b_playerID),
        (String, c_playerName),
        (Int16, d_ylCfgID),
        (Int32, e_battlePoint),
        (Int16, f_level),
        (Int16, g_serverID),
        (Int32, h_been_supported_nums))
};

}  // namespace Socket::arena
