#pragma once
// A hero's values before and after a level-up, for the level-up tip.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1519 : public Message {
public:
    VELMORA_COMMAND(1519)
    VELMORA_MESSAGE(SCMD1519,
        (Int16, a_old_cfg),
        (Int16, b_new_cfg),
        (Int16, c_old_lv),
        (Int16, d_new_lv),
        (int, e_old_att),
        (int, f_new_att),
        (int, g_old_def),
        (int, h_new_def),
        (int, i_old_hp),
        (int, j_new_hp),
        (Array<int>, k_skills, proto))
};

}  // namespace Socket::yinglingCmd
