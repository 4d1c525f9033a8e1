#pragma once
// Rejects the join applications of these account ids.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class CCMD1125 : public Message {
public:
    VELMORA_REQUEST(1125)
    VELMORA_MESSAGE(CCMD1125,
        (Array<Int32>, a_rejectList, proto))
};

}  // namespace Socket::guildCmd
