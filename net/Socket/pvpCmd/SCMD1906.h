/*
 * Holds two tiers in one message: a_rank to e_mercList describe the player's own, f_nextRank to
 * i_mercList the next. Both use the same goods and hero records, but b_jiangbei has no counterpart
 * in the second.
 */
#pragma once
// The weekly trophy award: the player's and the next tier's.
#include "net/Socket/Message.h"
#include "net/Socket/pvpCmd/SCMD1906NodeGoods.h"
#include "net/Socket/pvpCmd/SCMD1906NodeMerc.h"

namespace Socket::pvpCmd {

class SCMD1906 : public Message {
public:
    VELMORA_COMMAND(1906)
    VELMORA_MESSAGE(SCMD1906,
        (int, a_rank),
        (int, b_jiangbei),
        (int, c_shuijing),
        (Array<SCMD1906NodeGoods>, d_goodsList, proto),
        (Array<SCMD1906NodeMerc>, e_mercList, proto),
        (int, f_nextRank),
        (int, g_nextShuijing),
        (Array<SCMD1906NodeGoods>, h_goodsList, proto),
        (Array<SCMD1906NodeMerc>, i_mercList, proto))
};

}  // namespace Socket::pvpCmd
