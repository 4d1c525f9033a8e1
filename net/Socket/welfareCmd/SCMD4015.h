#pragma once
// The state of a draw pool: refreshes, draws and the three costs.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4015 : public Message {
public:
    VELMORA_COMMAND(4015)
    VELMORA_MESSAGE(SCMD4015,
        (Int8, a_type),
        (Int8, b_refresh),
        (Int8, c_run),
        (Int16, d_refresh_cost),
        (Int16, e_1_cost),
        (Int16, f_10_cost))
};

}  // namespace Socket::welfareCmd
