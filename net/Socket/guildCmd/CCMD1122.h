#pragma once
// Accepts the join applications of these account ids.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class CCMD1122 : public Message {
public:
    VELMORA_REQUEST(1122)
    VELMORA_MESSAGE(CCMD1122,
        (Array<Int32>, a_agreeList, proto))
};

}  // namespace Socket::guildCmd
