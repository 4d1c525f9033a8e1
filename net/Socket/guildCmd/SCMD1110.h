/*
 * Carries the guild's leader, texts, standing, member numbers and level in one flat message, with
 * no nested records.
 */
#pragma once
// The own guild's main page.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class SCMD1110 : public Message {
public:
    // The fields stand in the character order of their names: d1_guildName precedes d_guildContent
    // because '1' sorts before '_'. A renamed or added field has to keep its place in that order.
    VELMORA_COMMAND(1110)
    VELMORA_MESSAGE(SCMD1110,
        (Int16, a_guildId),
        (uint, b_bangzhuId),
        (String, c_bangzhuName),
        (String, d1_guildName),
        (String, d_guildContent),
        (Int8, e_icon),
        (uint, f_honour),
        (uint, g_tansuo),
        (Int16, h_rank),
        (Int8, i_member),
        (Int8, j_memberTotal),
        (Int32, k_guildDevote),
        (Int32, l_guildLv),
        (String, m_guildNotic))
};

}  // namespace Socket::guildCmd
