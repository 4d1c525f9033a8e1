#pragma once
// A unit at the start of a battle (account 0: a monster).
#include "net/Socket/Message.h"
#include "net/Socket/minorFightCmd/SCMD2100InitSkill.h"

namespace Socket::minorFightCmd {

class SCMD2100Init : public Message {
public:
    VELMORA_MESSAGE(SCMD2100Init,
        (Int16, a_timestamp),
        (int, b_battleId),
        (Int16, c_cfgId),
        (int, d_hp),
        (int, e_accountId),
        (Int16, f_lev),
        (int, g_maxHp),
        (Int8, h_advanLv),
        (Array<SCMD2100InitSkill>, i_skills, proto))
};

}  // namespace Socket::minorFightCmd
