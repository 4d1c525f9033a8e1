#pragma once
// Outcome of a hero composition.
#include "net/Socket/Message.h"

namespace Socket::yinglingCmd {

class SCMD1520 : public Message {
public:
    VELMORA_COMMAND(1520)
    VELMORA_MESSAGE(SCMD1520,
        (int, is_success))
};

}  // namespace Socket::yinglingCmd
