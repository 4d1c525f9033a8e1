#pragma once
// An SW entry taken (id 0 or below: nothing).
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4005 : public Message {
public:
    VELMORA_COMMAND(4005)
    VELMORA_MESSAGE(SCMD4005,
        (Int16, id))
};

}  // namespace Socket::welfareCmd
