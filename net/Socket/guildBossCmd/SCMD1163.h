#pragma once
// a_type 1: the chosen time slot (an activity id) and whether the boss was fought.
#include "net/Socket/Message.h"

namespace Socket::guildBossCmd {

class SCMD1163 : public Message {
public:
    VELMORA_COMMAND(1163)
    VELMORA_MESSAGE(SCMD1163,
        (Int8, a_type),
        (Int8, b_index),
        (Int8, c_hasFight))
};

}  // namespace Socket::guildBossCmd
