#pragma once
// A friend's new interaction count.
#include "net/Socket/Message.h"

namespace Socket::friendCmd {

class SCMD1806 : public Message {
public:
    VELMORA_COMMAND(1806)
    VELMORA_MESSAGE(SCMD1806,
        (Int32, a_roleId),
        (Int32, b_count))
};

}  // namespace Socket::friendCmd
