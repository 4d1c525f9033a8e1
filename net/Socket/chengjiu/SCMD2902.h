#pragma once
// One achievement: id, stage, progress, target, state.
#include "net/Socket/Message.h"

namespace Socket::chengjiu {

class SCMD2902 : public Message {
public:
    VELMORA_COMMAND(2902)
    VELMORA_MESSAGE(SCMD2902,
        (Int8, a_id),
        (Int8, b_index),
        (Int32, c_currNum),
        (Int32, d_totalNum),
        (Int8, e_state))
};

}  // namespace Socket::chengjiu
