#pragma once
// A hero definition whose share card waits to be shown.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1542Info : public Message {
public:
    VELMORA_MESSAGE(SCMD1542Info,
        (Int16, a_yinglingId))
};

}  // namespace Socket::yinglingCmd
