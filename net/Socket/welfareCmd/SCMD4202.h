#pragma once
// An activity window removed.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4202 : public Message {
public:
    VELMORA_COMMAND(4202)
    VELMORA_MESSAGE(SCMD4202,
        (Int16, a_id))
};

}  // namespace Socket::welfareCmd
