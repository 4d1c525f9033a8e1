#pragma once
// A draw pool item: slot, kind, configuration, amount, blink mark.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4014Info : public Message {
public:
    VELMORA_MESSAGE(SCMD4014Info,
        (Int8, a_id),
        (Int8, b_type),
        (Int16, c_cfg),
        (int, d_num),
        (Int8, f_blick))
};

}  // namespace Socket::welfareCmd
