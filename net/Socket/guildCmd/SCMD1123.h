#pragma once
// A member offers the player a hero (configuration and level).
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class SCMD1123 : public Message {
public:
    VELMORA_COMMAND(1123)
    VELMORA_MESSAGE(SCMD1123,
        (Int32, a_account),
        (String, b_name),
        (Int16, c_cfg),
        (Int16, d_lv))
};

}  // namespace Socket::guildCmd
