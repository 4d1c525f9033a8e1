#pragma once
// The gem tower's state: bout, excluded heroes and resets.
#include "net/Socket/Message.h"
#include "net/Socket/gemcopyCmd/SCMD2300Merc.h"

namespace Socket::gemcopyCmd {

class SCMD2300 : public Message {
public:
    VELMORA_COMMAND(2300)
    VELMORA_MESSAGE(SCMD2300,
        (Int16, a_bigbout),
        (Int8, b_smallbout),
        (Array<SCMD2300Merc>, c_paichu, proto),
        (Int16, d_freeResetCount),
        (Int16, e_costResetCount),
        (Int16, f_needVipLevel))
};

}  // namespace Socket::gemcopyCmd
