#pragma once
// Draws b_times times (1 or 10) in a draw pool.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class CCMD4016 : public Message {
public:
    VELMORA_REQUEST(4016)
    VELMORA_MESSAGE(CCMD4016,
        (Int8, a_type),
        (Int8, b_times))
};

}  // namespace Socket::welfareCmd
