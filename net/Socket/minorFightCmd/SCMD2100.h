#pragma once
// A battle computed by the server: units, timed actions, buff damage, players, notices,
// auras, outcome, turns and skill cool-downs. Handlers may keep it (the record cache).
#include "net/Socket/Message.h"
#include "net/Socket/minorFightCmd/SCMD2100Action.h"
#include "net/Socket/minorFightCmd/SCMD2100Aura.h"
#include "net/Socket/minorFightCmd/SCMD2100BuffDamage.h"
#include "net/Socket/minorFightCmd/SCMD2100Init.h"
#include "net/Socket/minorFightCmd/SCMD2100Name.h"
#include "net/Socket/minorFightCmd/SCMD2100ON.h"
#include "net/Socket/minorFightCmd/SCMD2100SkillCD.h"

namespace Socket::minorFightCmd {

class SCMD2100 : public Message {
public:
    // i_type
    static constexpr int32_t TYPE_BATTLE = 1;
    static constexpr int32_t TYPE_TURN = 2;
    // k_next_turn of the last turn
    static constexpr int32_t FIGHT_OVER = -1;
    VELMORA_COMMAND(2100)
    VELMORA_MESSAGE(SCMD2100,
        (int, a_battleId),
        (Array<SCMD2100Init>, b_inits, proto),
        (Array<SCMD2100Action>, c_actions, proto),
        (Array<SCMD2100BuffDamage>, d_buffDamages, proto),
        (Int8, e_isWin),
        (Array<SCMD2100Name>, f_names, proto),
        (Array<SCMD2100ON>, g_otherNotice, proto),
        (Array<SCMD2100Aura>, h_auras, proto),
        (Int8, i_type),
        (Int16, j_turn),
        (Int16, k_next_turn),
        (Array<SCMD2100SkillCD>, l_skill_cd, proto))
};

}  // namespace Socket::minorFightCmd
