#pragma once
// Result of a draw: the slots hit and what was got.
#include "net/Socket/Message.h"
#include "net/Socket/welfareCmd/SCMD4016Info.h"

namespace Socket::welfareCmd {

class SCMD4016 : public Message {
public:
    VELMORA_COMMAND(4016)
    VELMORA_MESSAGE(SCMD4016,
        (Int8, a_type),
        (Array<SCMD4016Info>, b_list, proto),
        (Int16, c_diamond),
        (Int16, d_crystal),
        (int, e_gold),
        (int, f_exp))
};

}  // namespace Socket::welfareCmd
