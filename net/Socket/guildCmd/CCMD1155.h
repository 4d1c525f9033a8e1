#pragma once
// Asks for the last entries of the donation log.
#include "net/Socket/Message.h"

namespace Socket::guildCmd {

class CCMD1155 : public Message {
public:
    VELMORA_REQUEST(1155)
    VELMORA_MESSAGE(CCMD1155,
        (Int16, a_showNoticNum))
};

}  // namespace Socket::guildCmd
