#pragma once
// An item got: configuration and amount.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4011Info : public Message {
public:
    VELMORA_MESSAGE(SCMD4011Info,
        (Int16, a_cfg),
        (int, b_num))
};

}  // namespace Socket::welfareCmd
