#pragma once
// An award box taken.
#include "net/Socket/Message.h"

namespace Socket::welfareCmd {

class SCMD4101 : public Message {
public:
    VELMORA_COMMAND(4101)
    VELMORA_MESSAGE(SCMD4101,
        (int, id))
};

}  // namespace Socket::welfareCmd
