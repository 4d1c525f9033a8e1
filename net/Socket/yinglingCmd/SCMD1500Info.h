#pragma once
// Base record of one owned hero (element of the roster, the codex view and another
// player's heroes).
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1500Info : public Message {
public:
    VELMORA_MESSAGE(SCMD1500Info,
        (uint, a_mercId),
        (Int16, b_mercCfgId),
        (Int16, c_lv),
        (Int8, d_chuzhan),
        (Int16, e_pos),
        (int, f_exp),
        (Int8, g_tupo),
        (Int8, h_lock),
        (Int8, i_advan_lv))
};

}  // namespace Socket::yinglingCmd
