#pragma once
// Asks for the guild shop list.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class CCMD1151 : public Message {
public:
    VELMORA_REQUEST(1151)
    VELMORA_MESSAGE(CCMD1151)
};

}  // namespace Socket::guildCmd
