#pragma once
// Asks for the day's activity schedule.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class CCMD4211 : public Message {
public:
    VELMORA_REQUEST(4211)
    VELMORA_MESSAGE(CCMD4211)
};

}  // namespace Socket::welfareCmd
