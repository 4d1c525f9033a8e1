#pragma once
// One player of the arena challenge list.
#include "net/Socket/Message.h"

namespace Socket::arena {

class SCMD5101Node : public Message {
public:
    VELMORA_MESSAGE(SCMD5101Node,
        (Int32, a_rank),
        (Int32, b_playerID),
        (String, c_playerName),
        (Int16, d_ylCfgID),
        (Int32, e_battle_point),
        (Int16, f_level),
        (Int16, g_serverID))
};

}  // namespace Socket::arena
