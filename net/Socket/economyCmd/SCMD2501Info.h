#pragma once
// A currency kind and its new value.
#include "net/Socket/Message.h"

namespace Socket::economyCmd {

class SCMD2501Info : public Message {
public:
    VELMORA_MESSAGE(SCMD2501Info,
        (Int8, type),
        (int, value))
};

}  // namespace Socket::economyCmd
