#pragma once
// The newcomer card state.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4010 : public Message {
public:
    VELMORA_COMMAND(4010)
    VELMORA_MESSAGE(SCMD4010,
        (Int8, a))
};

}  // namespace Socket::welfareCmd
