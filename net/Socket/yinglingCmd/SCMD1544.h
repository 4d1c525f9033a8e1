#pragma once
// Talents of the heroes that have some.
#include "net/Socket/Message.h"
#include "net/Socket/yinglingCmd/SCMD1544Info.h"

namespace Socket::yinglingCmd {

class SCMD1544 : public Message {
public:
    VELMORA_COMMAND(1544)
    VELMORA_MESSAGE(SCMD1544,
        (Array<SCMD1544Info>, a_talentList, proto))
};

}  // namespace Socket::yinglingCmd
