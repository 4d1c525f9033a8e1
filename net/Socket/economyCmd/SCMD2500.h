/*
 * Gives each currency a field of its own, so the field and not a kind id tells them apart; a_power
 * is an Int16, the other ten are uint.
 */
#pragma once
// All eleven currencies, in currency-kind order.
#include "net/Socket/Message.h"

namespace Socket::economyCmd {

class SCMD2500 : public Message {
public:
    VELMORA_COMMAND(2500)
    VELMORA_MESSAGE(SCMD2500,
        (Int16, a_power),
        (uint, b_gold),
        (uint, c_crystal),
        (uint, d_diamond),
        (uint, e_honor),
        (uint, f_fairy_point),
        (uint, g_guild_point),
        (uint, h_emblem_point),
        (uint, i_call_point),
        (uint, j_build_wood),
        (uint, k_arena_point))
};

}  // namespace Socket::economyCmd
