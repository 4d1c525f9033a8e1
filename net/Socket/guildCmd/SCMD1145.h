#pragma once
// The count the guild battle view shows.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class SCMD1145 : public Message {
public:
    VELMORA_COMMAND(1145)
    VELMORA_MESSAGE(SCMD1145,
        (Int16, a_num))
};

}  // namespace Socket::guildCmd
