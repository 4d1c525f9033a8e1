#pragma once
// Another player's heroes with their full stats, name and values.
#include "net/Socket/Message.h"
#include "net/Socket/yinglingCmd/SCMD1500Info.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"

namespace Socket::yinglingCmd {

class SCMD1540 : public Message {
public:
    VELMORA_COMMAND(1540)
    VELMORA_MESSAGE(SCMD1540,
        (Array<SCMD1500Info>, a_mercList, proto),
        (Array<SCMD1501Info>, b_exList, proto),
        (int, c_point),
        (Int16, d_cost),
        (Int16, e_tot_cost),
        (String, f_name))
};

}  // namespace Socket::yinglingCmd
