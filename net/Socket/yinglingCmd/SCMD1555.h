#pragma once
// Advancement draw results in order.
#include "net/Socket/Message.h"
#include "net/Socket/yinglingCmd/SCMD1555Info.h"

namespace Socket::yinglingCmd {

class SCMD1555 : public Message {
public:
    VELMORA_COMMAND(1555)
    VELMORA_MESSAGE(SCMD1555,
        (Array<SCMD1555Info>, a_list, proto))
};

}  // namespace Socket::yinglingCmd
