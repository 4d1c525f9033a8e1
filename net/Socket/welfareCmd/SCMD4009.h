#pragma once
// Result of a lucky draw.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4009 : public Message {
public:
    VELMORA_COMMAND(4009)
    VELMORA_MESSAGE(SCMD4009,
        (Int8, a_type),
        (Int8, b_id),
        (int, c_value))
};

}  // namespace Socket::welfareCmd
