#pragma once
// A ZF id got.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4003 : public Message {
public:
    VELMORA_COMMAND(4003)
    VELMORA_MESSAGE(SCMD4003,
        (Int8, a_id))
};

}  // namespace Socket::welfareCmd
