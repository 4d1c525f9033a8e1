#pragma once
// Full stats records of heroes.
#include "net/Socket/Message.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"

namespace Socket::yinglingCmd {

class SCMD1501 : public Message {
public:
    VELMORA_COMMAND(1501)
    VELMORA_MESSAGE(SCMD1501,
        (Array<SCMD1501Info>, a_mercList, proto))
};

}  // namespace Socket::yinglingCmd
