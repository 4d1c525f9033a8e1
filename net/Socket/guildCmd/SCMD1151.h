#pragma once
// The guild shop state.
#include "net/Socket/Message.h"
#include "net/Socket/guildCmd/SCMD1151Info.h"

namespace Socket::guildCmd {

class SCMD1151 : public Message {
public:
    VELMORA_COMMAND(1151)
    VELMORA_MESSAGE(SCMD1151,
        (Array<SCMD1151Info>, a_goodsList, proto))
};

}  // namespace Socket::guildCmd
