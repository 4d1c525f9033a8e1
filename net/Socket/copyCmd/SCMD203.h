/*
 * Carries a whole dungeon run in one message under command 203: single values such as hit points
 * and gold sit beside arrays of nested records for heroes, goods, tiles and events. searchState()
 * hands the exploration array to SCMD203ExplorationState::flagsText() and builds a new string on
 * every call.
 */
#pragma once
// Early dungeon run (registered, not listened to).
#include <string>

#include "net/Socket/Message.h"
#include "net/Socket/copyCmd/SCMD203EventNode.h"
#include "net/Socket/copyCmd/SCMD203ExplorationState.h"
#include "net/Socket/copyCmd/SCMD203GainGoods.h"
#include "net/Socket/copyCmd/SCMD203GainMerc.h"
#include "net/Socket/copyCmd/SCMD203PlayMerc.h"
#include "net/Socket/copyCmd/SCMD203WalkNode.h"

namespace Socket::copyCmd {

class SCMD203 : public Message {
public:
    // As SCMD2002::searchState(); not a field.
    std::string searchState() const { return SCMD203ExplorationState::flagsText(a_smallMapExplorationState); }
    // searchState() can use a_smallMapExplorationState ahead of this declaration because member
    // bodies are compiled with the class complete.
    VELMORA_COMMAND(203)
    VELMORA_MESSAGE(SCMD203,
        (Array<SCMD203ExplorationState>, a_smallMapExplorationState, proto),
        (Array<SCMD203PlayMerc>, b0_mercInit, proto),
        (Int8, b1_explorationResult),
        (Int8, c_mercHp),
        (Int8, d_monsterHp),
        (uint, e_gold),
        (uint, f0_woods),
        (uint, f1_exp),
        (Array<SCMD203GainGoods>, f2_goods, proto),
        (Array<SCMD203GainMerc>, g_mercs, proto),
        (Int16, h_hide),
        (Int8, i_finishRate),
        (Array<SCMD203WalkNode>, j_walkNodes, proto),
        (Array<SCMD203EventNode>, k_events, proto))
};

}  // namespace Socket::copyCmd
