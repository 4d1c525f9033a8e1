#pragma once
// The summon luck meter.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1527 : public Message {
public:
    VELMORA_COMMAND(1527)
    VELMORA_MESSAGE(SCMD1527,
        (Int32, a_Current),
        (Int32, b_Max))
};

}  // namespace Socket::yinglingCmd
