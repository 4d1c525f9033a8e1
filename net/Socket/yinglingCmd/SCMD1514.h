#pragma once
// What a summon gave.
#include "net/Socket/Message.h"
#include "net/Socket/yinglingCmd/SCMD1514Info.h"

namespace Socket::yinglingCmd {

class SCMD1514 : public Message {
public:
    VELMORA_COMMAND(1514)
    VELMORA_MESSAGE(SCMD1514,
        (Array<SCMD1514Info>, a_mercList, proto))
};

}  // namespace Socket::yinglingCmd
