#pragma once
// All current guild chat lines.
#include "net/Socket/Message.h"
#include "net/Socket/guildCmd/SCMD1131.h"

namespace Socket::guildCmd {

class SCMD1130 : public Message {
public:
    VELMORA_COMMAND(1130)
    VELMORA_MESSAGE(SCMD1130,
        (Array<SCMD1131>, a_chatList, proto))
};

}  // namespace Socket::guildCmd
