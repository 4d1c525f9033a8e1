#pragma once
// A hero taking part in a walk (also in a cave message); becomes a battle unit.
#include "net/Socket/Message.h"
#include "net/Socket/minorFightCmd/SCMD2100InitSkill.h"

namespace Socket::minorFightCmd {

class SCMD20000Init : public Message {
public:
    VELMORA_MESSAGE(SCMD20000Init,
        (int, a_Id),
        (Int16, b_cfgId),
        (int, c_hp),
        (Int16, d_lev),
        (int, e_maxHp),
        (Int8, f_advanLv),
        (Array<SCMD2100InitSkill>, g_skills, proto))
};

}  // namespace Socket::minorFightCmd
