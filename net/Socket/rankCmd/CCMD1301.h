#pragma once
// Asks for a page of a guild's member list.
#include "net/Socket/Message.h"

namespace Socket::rankCmd {

class CCMD1301 : public Message {
public:
    VELMORA_REQUEST(1301)
    VELMORA_MESSAGE(CCMD1301,
        (Int16, a_guildId),
        (Int16, b_page))
};

}  // namespace Socket::rankCmd
