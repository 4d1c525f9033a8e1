#pragma once
// Outcome of a level-up by consuming heroes.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1511 : public Message {
public:
    VELMORA_COMMAND(1511)
    VELMORA_MESSAGE(SCMD1511,
        (int, a_result))
};

}  // namespace Socket::yinglingCmd
