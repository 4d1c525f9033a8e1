#pragma once
// a_type 1 (b_index 0): asks which time slot is chosen; a_type 2: chooses slot b_index.
#include "net/Socket/Message.h"

namespace Socket::guildBossCmd {

class CCMD1163 : public Message {
public:
    VELMORA_REQUEST(1163)
    VELMORA_MESSAGE(CCMD1163,
        (Int8, a_type),
        (Int8, b_index))
};

}  // namespace Socket::guildBossCmd
