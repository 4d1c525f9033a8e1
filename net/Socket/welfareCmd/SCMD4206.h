#pragma once
// Rating state: 1 not rated yet.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4206 : public Message {
public:
    VELMORA_COMMAND(4206)
    VELMORA_MESSAGE(SCMD4206,
        (Int8, ret, 0))
};

}  // namespace Socket::welfareCmd
