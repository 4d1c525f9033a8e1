#pragma once
// Free summons per summon kind.
#include "net/Socket/Message.h"
#include "net/Socket/yinglingCmd/SCMD1528Info.h"

namespace Socket::yinglingCmd {

class SCMD1528 : public Message {
public:
    VELMORA_COMMAND(1528)
    VELMORA_MESSAGE(SCMD1528,
        (Array<SCMD1528Info>, a_arr, proto))
};

}  // namespace Socket::yinglingCmd
