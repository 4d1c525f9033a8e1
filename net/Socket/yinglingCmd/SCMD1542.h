#pragma once
// Heroes whose share card waits to be shown.
#include "net/Socket/Message.h"
#include "net/Socket/yinglingCmd/SCMD1542Info.h"

namespace Socket::yinglingCmd {

class SCMD1542 : public Message {
public:
    VELMORA_COMMAND(1542)
    VELMORA_MESSAGE(SCMD1542,
        (Array<SCMD1542Info>, a_arr, proto))
};

}  // namespace Socket::yinglingCmd
