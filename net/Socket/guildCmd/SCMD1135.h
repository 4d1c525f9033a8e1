#pragma once
// Result of leaving or expelling (1: done).
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class SCMD1135 : public Message {
public:
    VELMORA_COMMAND(1135)
    VELMORA_MESSAGE(SCMD1135,
        (Int8, a_result))
};

}  // namespace Socket::guildCmd
