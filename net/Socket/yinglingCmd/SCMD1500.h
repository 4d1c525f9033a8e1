#pragma once
// The owned heroes' base records.
#include "net/Socket/Message.h"
#include "net/Socket/yinglingCmd/SCMD1500Info.h"

namespace Socket::yinglingCmd {

class SCMD1500 : public Message {
public:
    VELMORA_COMMAND(1500)
    VELMORA_MESSAGE(SCMD1500,
        (Array<SCMD1500Info>, a_mercList, proto))
};

}  // namespace Socket::yinglingCmd
