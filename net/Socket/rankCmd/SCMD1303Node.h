/*
 * Entry of SCMD1303's d_rankList; d_guildMemberNum and d_totalguildMemberNum share a prefix, so
 * the letter alone does not identify a field.
 */
#pragma once
// A ranked guild.
#include "net/Socket/Message.h"

namespace Socket::rankCmd {

class SCMD1303Node : public Message {
public:
    VELMORA_MESSAGE(SCMD1303Node,
        (Int16, a_rank),
        (Int16, b_guildId),
        (String, c_guildName),
        (Int8, d_guildMemberNum),
        (Int8, d_totalguildMemberNum),
        (int, e_explorationRate),
        (int, f_totalHonour),
        (Int8, g_guildIcon))
};

}  // namespace Socket::rankCmd
