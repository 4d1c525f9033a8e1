#pragma once
// A guild shop purchase succeeded.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class SCMD1152 : public Message {
public:
    VELMORA_COMMAND(1152)
    VELMORA_MESSAGE(SCMD1152,
        (Int32, a_goodsId))
};

}  // namespace Socket::guildCmd
