#pragma once
// Waiting times of the summon kinds.
#include "net/Socket/Message.h"
#include "net/Socket/yinglingCmd/SCMD1526Info.h"

namespace Socket::yinglingCmd {

class SCMD1526 : public Message {
public:
    VELMORA_COMMAND(1526)
    VELMORA_MESSAGE(SCMD1526,
        (Array<SCMD1526Info>, a_List, proto))
};

}  // namespace Socket::yinglingCmd
