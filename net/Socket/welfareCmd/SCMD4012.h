#pragma once
// The stamina gift: whether it is time, whether it was taken.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4012 : public Message {
public:
    VELMORA_COMMAND(4012)
    VELMORA_MESSAGE(SCMD4012,
        (Int8, a_is_time),
        (Int8, b_is_take))
};

}  // namespace Socket::welfareCmd
