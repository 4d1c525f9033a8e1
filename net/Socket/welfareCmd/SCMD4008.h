#pragma once
// Lucky draws left.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4008 : public Message {
public:
    VELMORA_COMMAND(4008)
    VELMORA_MESSAGE(SCMD4008,
        (Int8, times))
};

}  // namespace Socket::welfareCmd
