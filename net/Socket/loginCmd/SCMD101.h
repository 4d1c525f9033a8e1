#pragma once
// The role's data.
#include "net/Socket/Message.h"

namespace Socket::loginCmd {

class SCMD101 : public Message {
public:
    VELMORA_COMMAND(101)
    VELMORA_MESSAGE(SCMD101,
        (String, a_userName),
        (Int8, b_sex),
        (Int16, c_level),
        (uint, d_currExp),
        (uint, e_totalExp),
        (Int16, f_headIcon),
        (Int16, g_creatCfg),
        (Int8, h_isBattle))
};

}  // namespace Socket::loginCmd
