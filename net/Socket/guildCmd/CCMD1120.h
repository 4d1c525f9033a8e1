#pragma once
// Searches the guild list for a text (empty: every guild).
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class CCMD1120 : public Message {
public:
    VELMORA_REQUEST(1120)
    VELMORA_MESSAGE(CCMD1120,
        (String, a_search, ""))
};

}  // namespace Socket::guildCmd
