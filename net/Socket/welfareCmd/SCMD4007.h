#pragma once
// Result of a diamond draw.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4007 : public Message {
public:
    VELMORA_COMMAND(4007)
    VELMORA_MESSAGE(SCMD4007,
        (int, num))
};

}  // namespace Socket::welfareCmd
