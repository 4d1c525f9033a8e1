#pragma once
// Moves the growth of one hero to another; each flag 1 includes that part.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class CCMD1541 : public Message {
public:
    VELMORA_REQUEST(1541)
    VELMORA_MESSAGE(CCMD1541,
        (int, a_id),
        (int, b_id),
        (Int8, c_aoyi),
        (Int8, d_lead),
        (Int8, e_talent),
        (Int8, f_advance),
        (Int8, g_vocationAwake),
        (Int8, h_normal),
        (Int8, i_autoBuy))
};

}  // namespace Socket::yinglingCmd
