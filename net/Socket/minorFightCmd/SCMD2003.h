#pragma once
// Result of a dungeon run with its rewards, for the result window.
#include "net/Socket/Message.h"
#include "net/Socket/minorFightCmd/SCMD2003AwardGet.h"
#include "net/Socket/minorFightCmd/SCMD2003YLLevUp.h"

namespace Socket::minorFightCmd {

class SCMD2003 : public Message {
public:
    VELMORA_COMMAND(2003)
    VELMORA_MESSAGE(SCMD2003,
        (Int8, a_fightType),
        (Int8, b_isWin),
        (Int8, c_explore),
        (Int8, d_isGet),
        (uint, e_gold),
        (uint, f_diamond),
        (uint, g_crystal),
        (uint, h1_exp),
        (Int16, h2_levAfterAward),
        (uint, h3_expAfterAward),
        (uint, h4_expTotalAfterAward),
        (Int16, i_deepCopyId),
        (Array<SCMD2003YLLevUp>, j_levUpYl, proto),
        (Array<SCMD2003AwardGet>, j_yl, proto),
        (Array<SCMD2003AwardGet>, k_goods, proto),
        (Int8, l_sexplore),
        (int, m_bossId),
        (Int16, n_awardCopyId),
        (Int8, o_power_cost),
        (int, p_role_exp))
};

}  // namespace Socket::minorFightCmd
